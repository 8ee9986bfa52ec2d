# A decimal-comma locale (de_DE, UTF-8) for the tests that check number texts
# under one, made in the build tree so that the machine needs none installed.
# Sets LUMIVEX_TEST_LOCALE_PROPERTIES to the test properties that let a test
# find it. Without it those tests would skip and pass, so a locale that
# cannot be made stops the configuration.
set(LUMIVEX_TEST_LOCALE_PROPERTIES "")
find_program(LUMIVEX_LOCALEDEF localedef)

# glibc also looks de_DE.UTF-8 up under its normalised codeset, so this one
# directory answers both spellings the tests try.
set(_lumivex_locale_root "${CMAKE_BINARY_DIR}/locale")
set(_lumivex_locale "${_lumivex_locale_root}/de_DE.utf8")
set(_lumivex_locale_parts LC_ADDRESS LC_COLLATE LC_CTYPE LC_IDENTIFICATION LC_MEASUREMENT
    LC_MESSAGES LC_MONETARY LC_NAME LC_NUMERIC LC_PAPER LC_TELEPHONE LC_TIME)

function(_lumivex_locale_complete result)
  foreach(part IN LISTS _lumivex_locale_parts)
    if(NOT EXISTS "${_lumivex_locale}/${part}")
      set(${result} FALSE PARENT_SCOPE)
      return()
    endif()
  endforeach()
  set(${result} TRUE PARENT_SCOPE)
endfunction()

if(LUMIVEX_LOCALEDEF AND EXISTS /usr/share/i18n/locales/de_DE
   AND EXISTS /usr/share/i18n/charmaps/UTF-8.gz)
  _lumivex_locale_complete(_lumivex_locale_ok)
  if(NOT _lumivex_locale_ok)
    # Exit status 1 only reports warnings; what counts is the files made.
    file(MAKE_DIRECTORY "${_lumivex_locale_root}")
    execute_process(
      COMMAND "${LUMIVEX_LOCALEDEF}" -i de_DE -f UTF-8 "${_lumivex_locale}"
      RESULT_VARIABLE _lumivex_localedef_status
      OUTPUT_QUIET ERROR_QUIET)
    _lumivex_locale_complete(_lumivex_locale_ok)
  endif()
  if(_lumivex_locale_ok)
    set(LUMIVEX_TEST_LOCALE_PROPERTIES
        ENVIRONMENT_MODIFICATION "LOCPATH=set:${_lumivex_locale_root}")
    message(STATUS "Decimal-comma test locale: ${_lumivex_locale}")
  else()
    message(FATAL_ERROR "Decimal-comma test locale: localedef failed "
                        "(${_lumivex_localedef_status})")
  endif()
else()
  message(FATAL_ERROR "Decimal-comma test locale: no localedef or de_DE sources "
                      "(Debian package locales)")
endif()
