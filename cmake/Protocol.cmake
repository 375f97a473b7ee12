# The protocol is generated while configuring, because the declarations decide which files there are. Editing one
# configures again.
file(GLOB declarations CONFIGURE_DEPENDS protocol/*.wire)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${declarations} protocol/generate.py)
execute_process(COMMAND ${Python3_EXECUTABLE} protocol/generate.py protocol ${PROJECT_BINARY_DIR}/generated/wire
                WORKING_DIRECTORY ${PROJECT_SOURCE_DIR} COMMAND_ERROR_IS_FATAL ANY)
file(GLOB VOSK_PROTOCOL_SOURCES ${PROJECT_BINARY_DIR}/generated/wire/*.cpp)
