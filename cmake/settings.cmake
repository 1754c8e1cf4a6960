# The build settings: what has to agree with the driver that the module ships in.

set(QV_MODULE_SUFFIX "HV" CACHE STRING "The module's file is VTPF60_<suffix>.dll")

# FOR DEVELOPMENT ONLY. A real driver's build passes the key and pad table of its other components.
set(development_key "DEVELOPER-ONLY")
set(development_pad "0102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f20")
set(QV_CIPHER_KEY "${development_key}" CACHE STRING
    "Key of the stored passwords: 14 ASCII characters (the default is for development only)")
set(QV_CIPHER_PAD "${development_pad}" CACHE STRING
    "Pad table of the stored passwords: 32 bytes in hex, none 00 (the default is for development only)")

block()
    if(NOT QV_MODULE_SUFFIX MATCHES "^[A-Za-z0-9_-]+$")
        message(FATAL_ERROR "QV_MODULE_SUFFIX must consist of letters, digits, '_' and '-'.")
    endif()

    string(HEX "${QV_CIPHER_KEY}" key_hex)
    string(REPEAT "[0-7]." 14 key_pattern)
    if(NOT key_hex MATCHES "^${key_pattern}$")
        message(FATAL_ERROR "QV_CIPHER_KEY must be exactly 14 ASCII characters.")
    endif()

    string(REPEAT "[0-9A-Fa-f]" 64 pad_pattern)
    if(NOT QV_CIPHER_PAD MATCHES "^${pad_pattern}$" OR QV_CIPHER_PAD MATCHES "^(..)*00")
        message(FATAL_ERROR "QV_CIPHER_PAD must be exactly 32 bytes (64 hex digits), none of them 00.")
    endif()

    if(QV_CIPHER_KEY STREQUAL development_key OR QV_CIPHER_PAD STREQUAL development_pad)
        message(STATUS "Cipher settings are for development only: set QV_CIPHER_KEY and QV_CIPHER_PAD to ship")
    endif()

    # As escapes, so that a quote or a backslash in the key needs no care.
    string(REGEX REPLACE "(..)" "\\\\x\\1" key_literal "${key_hex}")
    string(REGEX REPLACE "(..)" "0x\\1, " pad_list "${QV_CIPHER_PAD}")
    configure_file(cmake/cipher_settings.h.in generated/cipher_settings.h @ONLY)
endblock()
