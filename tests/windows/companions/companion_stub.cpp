// A stand-in companion program that notes each start beside itself, in
// "<its own path>.log": its argument count and first two arguments, one line
// a start. Plain C++, so that it runs as it is wherever it is copied.
#include <cstdio>
#include <string>

int main(int argc, char *argv[])
{
    if (argc < 1)
        return 1;
    const std::string log = std::string(argv[0]) + ".log";
    FILE *file = std::fopen(log.c_str(), "ab");
    if (!file)
        return 1;
    std::fprintf(file, "%d|%s|%s\n", argc - 1, argc > 1 ? argv[1] : "", argc > 2 ? argv[2] : "");
    std::fclose(file);
    return 0;
}
