# veza_unity_groups(<target> <groups>): compiles the target's C++ sources in <groups> units. Each
# file joins the unit its path (relative to the target's folder) hashes to, so adding a file never
# moves the others (and their cached objects stay good). Files marked SKIP_UNITY_BUILD_INCLUSION,
# and files added after this call, compile alone. File-local names must differ between the files
# of a target.
function(veza_unity_groups target groups)
  get_target_property(_dir ${target} SOURCE_DIR)
  get_target_property(_sources ${target} SOURCES)
  foreach(_src IN LISTS _sources)
    if(NOT _src MATCHES "\\.cpp$")
      continue()
    endif()
    if(NOT IS_ABSOLUTE ${_src})
      set(_src ${_dir}/${_src})
    endif()
    file(RELATIVE_PATH _rel ${_dir} ${_src})
    string(MD5 _hash "${_rel}")
    string(SUBSTRING "${_hash}" 0 6 _head)
    math(EXPR _group "0x${_head} % ${groups}")
    set_source_files_properties(${_src} PROPERTIES UNITY_GROUP "g${_group}")
  endforeach()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
endfunction()
