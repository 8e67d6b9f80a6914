// Writes the fuzz corpus seeds for the phone remote's request parser: the
// requests a phone sends, and a few a hostile client might.
#include "seed_file.h"

#include <cstdio>
#include <filesystem>
#include <string>

namespace {

// Writes the string's full size, so every byte of the request text lands in the seed. It returns
// false when the file cannot be opened, written whole or closed.
bool write (const std::string& dir, const char* name, const std::string& data)
{
    return writeSeed (dir, name, data.data(), data.size());
}

} // namespace

int main (int argc, char** argv)
{
    // Exit 2 for wrong usage, kept apart from 1 for a failed write.
    if (argc != 2)
    {
        std::fprintf (stderr, "usage: http_seeds corpus-folder\n");
        return 2;
    }
    const std::string dir = argv[1];
    std::error_code error;
    // The error_code form throws nothing and accepts an existing folder; a folder it could not
    // make shows up as a failed write below.
    std::filesystem::create_directories (dir, error);

    // The Host and Accept lines shared by five seeds; each request ends its head with a blank line
    // after them.
    const std::string host = "Host: 192.168.1.20:48300\r\nAccept: */*\r\n";
    // The chain stops at the first failed write. The encoded seed has no Host line, and cut_head
    // ends before its head does while announcing a length of 99999999999.
    const bool ok = write (dir, "page", "GET /?k=123456 HTTP/1.1\r\n" + host + "\r\n")
        && write (dir, "state", "GET /api/state?k=123456 HTTP/1.1\r\n" + host + "\r\n")
        && write (dir, "set", "GET /api/set?k=123456&id=p24&v=0.5000 HTTP/1.1\r\n" + host + "\r\n")
        && write (dir, "cmd", "GET /api/cmd?k=123456&a=preset&id=&v=-1 HTTP/1.1\r\n" + host + "\r\n")
        && write (dir, "save", "POST /api/save?k=123456 HTTP/1.1\r\n" + host
                                   + "Content-Type: text/plain\r\nContent-Length: 45\r\n\r\n"
                                   + "{\"groups\":[{\"title\":\"A\",\"items\":[[\"p24\",\"knob\"]]}]}")
        && write (dir, "encoded", "GET /api/%2e%2e/x?k=%31%32+3&id=%e2%82%ac&v=nan HTTP/1.0\r\n\r\n")
        && write (dir, "origin", "POST /api/save?k=123456 HTTP/1.1\r\nHost: [fe80::1]:48300\r\n"
                                     "Origin: http://[fe80::1]:48300\r\nContent-Length: 2\r\n\r\n{}")
        && write (dir, "rebound", "GET /api/set?k=123456&id=p2%005&v=1 HTTP/1.1\r\nHost: 192.168.1.20.evil.example\r\n"
                                      "Origin: null\r\n\r\n")
        && write (dir, "cut_head", "POST /api/save HTTP/1.1\r\nContent-Length: 99999999999\r\nX: y");
    if (! ok)
        std::fprintf (stderr, "http_seeds: cannot write into %s\n", dir.c_str());
    return ok ? 0 : 1;
}
