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

# veza_std_pch(<targets...>): the standard headers that most units of each target include, precompiled
# once per target. Each unity unit parsed them again: about a seventh of the unit's compile time.
function(veza_std_pch)
  set(_headers)
  foreach(_h algorithm array bit cmath cstdio cstdlib cstring cwchar exception functional limits map memory
             numbers ostream span stdexcept string string_view system_error tuple unordered_map utility vector)
    list(APPEND _headers "$<$<COMPILE_LANGUAGE:CXX>:<${_h}>>")
  endforeach()
  foreach(_t ${ARGN})
    target_precompile_headers(${_t} PRIVATE ${_headers})
  endforeach()
endfunction()
