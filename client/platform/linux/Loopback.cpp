#include "platform/Platform.h"

#include <cerrno>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace platform {

LoopbackListener::~LoopbackListener() {
    close();
}

bool LoopbackListener::listen() {
    // A repeated listen releases the earlier socket first.
    close();
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system pick; getsockname below reads the chosen port back.
    address.sin_port = 0;
    socklen_t length = sizeof address;
    if (::bind(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0 ||
        ::listen(fd, 8) != 0 ||
        ::getsockname(fd, reinterpret_cast<sockaddr *>(&address), &length) != 0) {
        ::close(fd);
        return false;
    }
    m_fd = fd;
    m_port = ntohs(address.sin_port);
    return true;
}

int LoopbackListener::accept() {
    if (m_fd < 0)
        return -1;
    int fd;
    do
        fd = ::accept4(m_fd, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
    while (fd < 0 && errno == EINTR);
    return fd;
}

void LoopbackListener::close() {
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
    m_port = 0;
}

qint64 receiveSome(int socket, char *buffer, qint64 size) {
    ssize_t got;
    do
        got = ::recv(socket, buffer, size_t(size), 0);
    while (got < 0 && errno == EINTR);
    if (got < 0)
        return errno == EAGAIN || errno == EWOULDBLOCK ? -1 : 0;
    return got;
}

bool sendAll(int socket, const QByteArray &data) {
    // The pages are small; a blocking send with a time limit keeps this simple.
    const int flags = ::fcntl(socket, F_GETFL);
    // The socket is made blocking with a 5-second send limit, so a stalled reader makes send fail
    // and ends the loop.
    if (flags >= 0)
        ::fcntl(socket, F_SETFL, flags & ~O_NONBLOCK);
    const timeval limit{5, 0};
    ::setsockopt(socket, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
    qsizetype sent = 0;
    while (sent < data.size()) {
        const ssize_t n =
            ::send(socket, data.constData() + sent, size_t(data.size() - sent), MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        sent += n;
    }
    if (flags >= 0)
        ::fcntl(socket, F_SETFL, flags);
    ::shutdown(socket, SHUT_WR);
    return sent == data.size();
}

void closeSocket(int socket) {
    if (socket >= 0)
        ::close(socket);
}

} // namespace platform
