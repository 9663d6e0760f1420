# Writes the moment of the build, as seconds since 1970 (UTC), into the C++ source OUTPUT.
# string(TIMESTAMP) takes SOURCE_DATE_EPOCH when it is set, so two builds of one commit made with
# it are the same byte for byte; without it every build carries its own time. The source is
# replaced only when the number changed, so that nothing is compiled again for nothing.
#
#   cmake -DOUTPUT=BuildEpoch.cpp -P WriteBuildEpoch.cmake
if(NOT OUTPUT)
  message(FATAL_ERROR "WriteBuildEpoch.cmake needs -DOUTPUT=<file>")
endif()
string(TIMESTAMP epoch "%s" UTC)
file(WRITE "${OUTPUT}.new"
  "// Written by cmake/WriteBuildEpoch.cmake at every build.\n"
  "#include \"ui/BuildEpoch.h\"\n"
  "\n"
  "const std::int64_t trivox::ui::kBuildEpochSeconds = ${epoch};\n")
file(COPY_FILE "${OUTPUT}.new" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.new")
