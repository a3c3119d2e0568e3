# nir_warnings(TARGET): the warnings every target of the project is built with
# (applied to all of them by nir_warnings_sotto at the end of the configuration).
# Qt's headers come in as system headers, so only our own code is judged; the
# sources that automoc generates are left alone.
option(NIR_WERROR "Treat the project's warnings as errors" OFF)
function(nir_warnings name)
  get_target_property(tipo ${name} TYPE)
  if(NOT tipo MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY)$")
    return()
  endif()
  target_compile_options(${name} PRIVATE -Wall -Wextra -Wpedantic $<$<BOOL:${NIR_WERROR}>:-Werror>)
  get_target_property(automoc ${name} AUTOMOC)
  if(automoc)
    get_target_property(bin ${name} BINARY_DIR)
    set(mocs ${bin}/${name}_autogen/mocs_compilation.cpp)
    set_source_files_properties(${mocs} TARGET_DIRECTORY ${name} PROPERTIES COMPILE_OPTIONS "-w")
  endif()
endfunction()

# nir_warnings_sotto(DIR): nir_warnings on every target made in DIR and below it;
# called once the whole tree is configured, so that no target is forgotten.
function(nir_warnings_sotto dir)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(t IN LISTS targets)
    nir_warnings(${t})
  endforeach()
  get_property(subs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(d IN LISTS subs)
    nir_warnings_sotto(${d})
  endforeach()
endfunction()

# nir_library(NAME DIR dir [GLOB patterns...] [EXCLUDE names...] [ALLOW_EMPTY] DEPS deps...)
# A library made of the sources found in DIR. A folder that does not exist, or a
# pattern that finds nothing, stops the configuration: a misspelt name must not
# leave a library quietly empty. Only a library marked ALLOW_EMPTY (a folder whose
# modules are still to come) may have no sources; it is then an interface library,
# so that the targets above it configure all the same.
function(nir_library name)
  cmake_parse_arguments(A "ALLOW_EMPTY" "DIR" "GLOB;EXCLUDE;DEPS" ${ARGN})
  if(NOT IS_DIRECTORY ${A_DIR})
    message(FATAL_ERROR "nir_library(${name}): the folder ${A_DIR} does not exist")
  endif()
  if(NOT A_GLOB)
    set(A_GLOB "*.cpp")
  endif()
  set(srcs "")
  foreach(p IN LISTS A_GLOB)
    file(GLOB found CONFIGURE_DEPENDS ${A_DIR}/${p})
    if(NOT found AND NOT A_ALLOW_EMPTY)
      message(FATAL_ERROR "nir_library(${name}): nothing matches ${A_DIR}/${p}")
    endif()
    list(APPEND srcs ${found})
  endforeach()
  foreach(x IN LISTS A_EXCLUDE)
    list(FILTER srcs EXCLUDE REGEX "/${x}$")
  endforeach()
  list(REMOVE_DUPLICATES srcs)
  if(NOT srcs AND NOT A_ALLOW_EMPTY)
    message(FATAL_ERROR "nir_library(${name}): no sources left in ${A_DIR}")
  endif()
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

# nir_senza_widget(TARGETS...): stops the configuration when one of the targets
# links Qt Widgets, directly or through a library it uses. A layer below the
# windows that gains a widget by a new dependency is caught here, not by a reader.
function(nir_senza_widget)
  foreach(t IN LISTS ARGN)
    if(NOT TARGET ${t})
      message(FATAL_ERROR "nir_senza_widget: no target ${t} (yet)")
    endif()
    set(da_vedere ${t})
    set(visti "")
    while(da_vedere)
      list(POP_FRONT da_vedere x)
      if(x IN_LIST visti OR NOT TARGET ${x})
        continue()
      endif()
      list(APPEND visti ${x})
      get_target_property(alias ${x} ALIASED_TARGET)
      if(alias)
        set(x ${alias})
      endif()
      if(x MATCHES "^Qt[0-9]*::Widgets$|^Qt[0-9]*Widgets$")
        message(FATAL_ERROR "${t} links Qt Widgets (through ${visti}): it is below the windows")
      endif()
      get_target_property(libs ${x} INTERFACE_LINK_LIBRARIES)
      if(libs)
        list(APPEND da_vedere ${libs})
      endif()
      get_target_property(tipo ${x} TYPE)
      if(NOT tipo STREQUAL "INTERFACE_LIBRARY")
        get_target_property(libs ${x} LINK_LIBRARIES)
        if(libs)
          list(APPEND da_vedere ${libs})
        endif()
      endif()
    endwhile()
  endforeach()
endfunction()
