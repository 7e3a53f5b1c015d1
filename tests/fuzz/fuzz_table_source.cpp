// The title-table generator's reading of a source. The generator is one file with its own
// main, built and run by the build; the target takes that file whole, so that the parser it
// fuzzes is the one the build runs.
#define main pantograb_tablegen_main
#include "gen/tablegen.cpp"
#undef main

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    try {
        parse(QByteArray(reinterpret_cast<const char *>(data), static_cast<int>(size)));
    } catch (const SourceError &) {
    }
    return 0;
}
