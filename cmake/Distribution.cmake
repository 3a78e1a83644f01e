# A build as a distribution makes it (the release preset, and so the Debian
# package): the same bytes from the same commit wherever and whenever it is
# built, with the hardening Debian's own builds use.
option(ZELVANO_DISTRIBUTION "Build reproducibly and hardened, as the Debian package is built" OFF)

# The time every stamp in the build takes: the environment's SOURCE_DATE_EPOCH,
# else the time of the last commit. CPack (the archive's time stamps) and Qt's
# resource compiler (each resource's modification time) read it.
function(zelvano_source_date_epoch out)
  if(DEFINED ENV{SOURCE_DATE_EPOCH})
    set(${out} "$ENV{SOURCE_DATE_EPOCH}" PARENT_SCOPE)
    return()
  endif()
  find_package(Git QUIET)
  if(GIT_EXECUTABLE)
    execute_process(COMMAND "${GIT_EXECUTABLE}" log -1 --format=%ct WORKING_DIRECTORY "${CMAKE_SOURCE_DIR}"
                    RESULT_VARIABLE status OUTPUT_VARIABLE epoch ERROR_QUIET OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(status EQUAL 0 AND epoch MATCHES "^[0-9]+$")
      set(${out} "${epoch}" PARENT_SCOPE)
      # A new commit or checkout configures again, so the stamp follows it.
      execute_process(COMMAND "${GIT_EXECUTABLE}" rev-parse --absolute-git-dir WORKING_DIRECTORY "${CMAKE_SOURCE_DIR}"
                      OUTPUT_VARIABLE git_dir ERROR_QUIET OUTPUT_STRIP_TRAILING_WHITESPACE)
      if(EXISTS "${git_dir}/logs/HEAD")
        set_property(DIRECTORY "${CMAKE_SOURCE_DIR}" APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${git_dir}/logs/HEAD")
      endif()
      return()
    endif()
  endif()
  set(${out} "" PARENT_SCOPE)
endfunction()

if(ZELVANO_DISTRIBUTION)
  zelvano_source_date_epoch(ZELVANO_SOURCE_DATE_EPOCH)
  if(ZELVANO_SOURCE_DATE_EPOCH STREQUAL "")
    message(WARNING "Neither SOURCE_DATE_EPOCH nor a git commit gives the build's time: "
                    "its time stamps will be those of this build")
  else()
    # Custom commands (Qt's resource compiler among them) run with it.
    set_property(GLOBAL PROPERTY RULE_LAUNCH_CUSTOM
                 "${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=${ZELVANO_SOURCE_DATE_EPOCH}")
  endif()
  # No build folder in the programs: file names the compiler records (__FILE__,
  # debug information) are relative to ".". The build folder comes last: when
  # it lies inside the source folder, GCC tries the last mapping first.
  add_compile_options("-ffile-prefix-map=${CMAKE_SOURCE_DIR}=." "-ffile-prefix-map=${CMAKE_BINARY_DIR}=.")
  add_compile_options(-D_FORTIFY_SOURCE=2 -fstack-protector-strong -fstack-clash-protection)
  if(CMAKE_SYSTEM_PROCESSOR MATCHES "^(x86_64|AMD64|i[3-6]86)$")
    add_compile_options(-fcf-protection)
  endif()
  add_link_options(-Wl,-z,relro -Wl,-z,now)
endif()
