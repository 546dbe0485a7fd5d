# Table data of the design-code formulas, made from the published tables in data/code-tables:
# the Mindlin influence factors become compiled arrays of qelCodes, the pile-group
# coefficients the installation files "qeljc/code5_5_9.dat" and its text form "qeljc/code5_5_9.txt".
add_executable(MakeCodeTables ${CMAKE_CURRENT_LIST_DIR}/MakeCodeTables.cpp)
set_target_properties(MakeCodeTables PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools)

set(_code_tables ${PROJECT_SOURCE_DIR}/data/code-tables)
set(_mindlin_cpp ${CMAKE_CURRENT_BINARY_DIR}/generated/MindlinTableData.cpp)
add_custom_command(
  OUTPUT ${_mindlin_cpp}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/generated
  COMMAND MakeCodeTables mindlin ${_code_tables}/jgj94_2008_appF_mindlin_Ip_Isr_Ist.csv ${_mindlin_cpp}
  DEPENDS MakeCodeTables ${_code_tables}/jgj94_2008_appF_mindlin_Ip_Isr_Ist.csv
  COMMENT "Mindlin influence-factor tables"
  VERBATIM)
target_sources(qelCodes PRIVATE ${_mindlin_cpp})

set(_psie_dat ${VEZA_BIN_DIR}/qeljc/code5_5_9.dat)
add_custom_command(
  OUTPUT ${_psie_dat}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${VEZA_BIN_DIR}/qeljc
  COMMAND MakeCodeTables psie ${_code_tables}/jgj94_2008_appE_C0C1C2.csv ${_psie_dat}
  DEPENDS MakeCodeTables ${_code_tables}/jgj94_2008_appE_C0C1C2.csv
  COMMENT "Pile-group coefficient table code5_5_9.dat"
  VERBATIM)
set(_psie_txt ${VEZA_BIN_DIR}/qeljc/code5_5_9.txt)
add_custom_command(
  OUTPUT ${_psie_txt}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${VEZA_BIN_DIR}/qeljc
  COMMAND MakeCodeTables psie-txt ${_code_tables}/jgj94_2008_appE_C0C1C2.csv ${_psie_txt}
  DEPENDS MakeCodeTables ${_code_tables}/jgj94_2008_appE_C0C1C2.csv
  COMMENT "Pile-group coefficient text code5_5_9.txt"
  VERBATIM)
add_custom_target(code559_table ALL DEPENDS ${_psie_dat} ${_psie_txt})
