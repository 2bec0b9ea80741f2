# A layer is one static library made of every source file in its folder, so a new file needs no edit here.
set(LK_WARNINGS -Wall -Wextra -Wno-missing-field-initializers)
if(LK_WERROR)
  list(APPEND LK_WARNINGS -Werror)
endif()
if(LK_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
  add_link_options(-fsanitize=address,undefined)
endif()

# The fuzzing build: every layer carries the coverage that libFuzzer steers by; the fuzz targets link its driver.
option(LK_FUZZ "Build the libFuzzer targets (clang only)" OFF)
if(LK_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "LK_FUZZ needs clang")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer
                      "SHELL:-include ${CMAKE_SOURCE_DIR}/tests/fuzz/clang_deduction.h")
  add_link_options(-fsanitize=address,undefined)
endif()

function(lk_layer name)
  cmake_parse_arguments(LAYER "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/${name}/*.cpp)
  if(NOT sources)
    set(sources ${CMAKE_SOURCE_DIR}/cmake/empty.cpp)
  endif()
  add_library(lk_${name} STATIC ${sources})
  target_include_directories(lk_${name} PUBLIC ${CMAKE_SOURCE_DIR}/src ${CMAKE_BINARY_DIR}/generated)
  target_compile_options(lk_${name} PRIVATE ${LK_WARNINGS})
  target_link_libraries(lk_${name} PUBLIC ${LAYER_DEPS})
endfunction()

# A test or benchmark program made of every source file in a folder.
function(lk_program name dir)
  cmake_parse_arguments(PROG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  add_executable(${name} ${sources})
  target_compile_options(${name} PRIVATE ${LK_WARNINGS})
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(${name} PRIVATE ${PROG_DEPS})
endfunction()

# Components, template tags and playtest commands register themselves from their own files, which nothing
# else references; a program takes the whole of each layer it uses so that the linker keeps them.
function(lk_whole_layers target)
  set(archives)
  foreach(layer ${ARGN})
    list(APPEND archives $<TARGET_FILE:${layer}>)
  endforeach()
  target_link_options(${target} PRIVATE "LINKER:--whole-archive" ${archives} "LINKER:--no-whole-archive")
  add_dependencies(${target} ${ARGN})
endfunction()
