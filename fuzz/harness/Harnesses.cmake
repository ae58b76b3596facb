# The harness sources, for the fuzz build and for the test that replays the
# kept corpora with the normal build.
set(SELVANO_FUZZ_HARNESS_SOURCES
  ArchiveHarness.cpp
  Fail.cpp
  IdentifierHarnesses.cpp
  ImportHarnesses.cpp
  JsonCardHarness.cpp
  NumberTextHarness.cpp
  PasswordHarness.cpp
  ScratchFolder.cpp
)
list(TRANSFORM SELVANO_FUZZ_HARNESS_SOURCES PREPEND ${CMAKE_CURRENT_LIST_DIR}/)
