# nir_library(NAME DIR dir [GLOB patterns...] [EXCLUDE names...] DEPS deps...)
# A library made of the sources found in DIR; while DIR has none yet it is an
# interface library, so that the targets above it configure all the same.
function(nir_library name)
  cmake_parse_arguments(A "" "DIR" "GLOB;EXCLUDE;DEPS" ${ARGN})
  if(NOT A_GLOB)
    set(A_GLOB "*.cpp")
  endif()
  set(srcs "")
  foreach(p IN LISTS A_GLOB)
    file(GLOB found CONFIGURE_DEPENDS ${A_DIR}/${p})
    list(APPEND srcs ${found})
  endforeach()
  foreach(x IN LISTS A_EXCLUDE)
    list(FILTER srcs EXCLUDE REGEX "/${x}$")
  endforeach()
  list(REMOVE_DUPLICATES srcs)
  if(srcs)
    # Only the headers of its own sources: automoc must not pick up the widget
    # classes of a sibling library that shares the folder.
    set(hdrs "")
    foreach(s IN LISTS srcs)
      get_filename_component(sd ${s} DIRECTORY)
      get_filename_component(sn ${s} NAME_WE)
      if(EXISTS ${sd}/${sn}.h)
        list(APPEND hdrs ${sd}/${sn}.h)
      endif()
    endforeach()
    add_library(${name} STATIC ${srcs} ${hdrs})
    target_include_directories(${name} PUBLIC ${A_DIR} ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${A_DEPS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${A_DIR} ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${A_DEPS})
  endif()
endfunction()

# nir_test(NAME SOURCES... LIBS libs...): one GoogleTest program; its cases are
# listed by CTest one by one. Widget tests need no display.
function(nir_test name)
  cmake_parse_arguments(A "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${A_SOURCES})
  target_link_libraries(${name} PRIVATE ${A_LIBS} nir_test_support GTest::gtest Qt6::Test)
  target_compile_definitions(${name} PRIVATE
    NIR_SOURCE_DIR="${PROJECT_SOURCE_DIR}" NIR_BIN_DIR="${NIR_BIN_DIR}")
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    WORKING_DIRECTORY ${NIR_BIN_DIR}
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 300)
endfunction()
