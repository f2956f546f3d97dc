#include "DemoOptions.h"
#include "DemoServer.h"

#include <QCoreApplication>

#include <csignal>
#include <cstdio>
#include <iostream>
#include <pthread.h>
#include <sys/prctl.h>
#include <thread>

int main(int argc, char **argv) {
    DemoOptions options;
    std::string error;
    if (!DemoOptions::parse(argc, argv, options, error)) {
        std::cerr << "zenobit-demo-service: " << error << "\n" << DemoOptions::usage();
        return 2;
    }
    if (options.showHelp) {
        std::cout << DemoOptions::usage();
        return 0;
    }
    if (options.exitWithParent)
        prctl(PR_SET_PDEATHSIG, SIGTERM);

    // Termination signals are taken by one waiting thread, so the server stops cleanly
    // instead of dying inside a request.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    std::signal(SIGPIPE, SIG_IGN);

    QCoreApplication::setApplicationName(QStringLiteral("zenobit-demo-service"));
    DemoServer server(options);
    const int port = server.bind(options.port);
    if (port < 0) {
        std::cerr << "zenobit-demo-service: cannot listen on 127.0.0.1:" << options.port << "\n";
        return 1;
    }
    std::cout << "PORT " << port << std::endl;

    std::thread signalWaiter([&server, stopSignals] {
        int signal = 0;
        sigwait(&stopSignals, &signal);
        server.stop();
    });
    const bool served = server.run();
    // Wake the waiter if the server ended on its own.
    pthread_kill(signalWaiter.native_handle(), SIGTERM);
    signalWaiter.join();
    return served ? 0 : 1;
}
