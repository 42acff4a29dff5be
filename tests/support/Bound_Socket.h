#pragma once
// A Unix socket bound at a path, for tests of what a save does with a target
// that is a socket. The socket is closed when the test ends, also after a
// failed assertion; Bound() tells whether the path holds it.

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <string>

class TBound_Socket {
public:
    explicit TBound_Socket(const std::string& Path) : Handle(socket(AF_UNIX, SOCK_STREAM, 0)) {
        sockaddr_un Address{};
        Address.sun_family = AF_UNIX;
        if (Handle < 0 || Path.size() >= sizeof Address.sun_path) return;
        std::strcpy(Address.sun_path, Path.c_str());
        Is_Bound = bind(Handle, reinterpret_cast<const sockaddr*>(&Address), sizeof Address) == 0;
    }
    ~TBound_Socket() {
        if (Handle >= 0) close(Handle);
    }
    TBound_Socket(const TBound_Socket&) = delete;
    TBound_Socket& operator=(const TBound_Socket&) = delete;

    bool Bound() const { return Is_Bound; }

private:
    int Handle;
    bool Is_Bound = false;
};
