// Runs one processor with its phone remote on, for trying the server by hand
// and for the phone page's browser tests. The server listens on 127.0.0.1
// only. It prints two lines: "port N" and "key-file PATH", the owner-only
// settings file that holds the access key (the key itself is never
// printed), then "all-off" for every all-notes-off request. It runs until its
// input closes or it gets SIGTERM or SIGINT.
//
// HOME comes from the environment: point it at a folder of its own.
#include "KvProcessor.h"
#include "Server.h"

#include <juce_events/juce_events.h>

#include <csignal>
#include <iostream>
#include <thread>

namespace {

std::atomic<bool> stopRequested { false };

extern "C" void requestStop (int) { stopRequested = true; }

// Ends the message loop once asked to, from the message thread.
class StopWatch : private juce::Timer
{
public:
    StopWatch() { startTimer (100); }

private:
    void timerCallback() override
    {
        if (stopRequested)
            juce::MessageManager::getInstance()->stopDispatchLoop();
    }
};

// Stands in for the audio thread, which this program does not run: prints
// "all-off" for every all-notes-off request a phone makes.
class AllOffReporter : private juce::Timer
{
public:
    explicit AllOffReporter (KvProcessor& p) : processor (p) { startTimer (50); }

private:
    void timerCallback() override
    {
        if (processor.allOffRequest.exchange (0) != 0)
            std::cout << "all-off" << std::endl;
    }

    KvProcessor& processor;
};

} // namespace

int main()
{
    std::signal (SIGTERM, requestStop);
    std::signal (SIGINT, requestStop);

    const juce::ScopedJuceInitialiser_GUI juce;
    vrex::remote::Server::setListenAddress ("127.0.0.1");

    KvProcessor processor;
    auto& remote = processor.remote;
    if (! remote.isRunning() && ! remote.setEnabled (true))
    {
        std::cerr << "no free port for the remote\n";
        return 1;
    }

    std::cout << "port " << remote.server->getPort() << "\n"
              << "key-file " << remote.settings().getFile().getFullPathName() << std::endl;

    std::thread input ([]
    {
        for (std::string line; std::getline (std::cin, line);)
        {
        }
        stopRequested = true;
    });
    input.detach();

    const StopWatch watch;
    const AllOffReporter allOffs (processor);
    juce::MessageManager::getInstance()->runDispatchLoop();
    return 0;
}
