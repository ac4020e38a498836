#pragma once
// Saves on a thread of its own, so a synced write (a few milliseconds, on a
// busy disk a hundred) never holds up the window or an answer to another
// program. Only the newest bytes matter: bytes handed over while a save runs
// replace any that still wait for it.
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

class SaveThread {
public:
    // save writes the bytes and says whether they reached the disk; saved
    // hears that answer. Both run on the save thread.
    SaveThread(std::function<bool(const std::string&)> save, std::function<void(bool)> saved);
    // Saves what still waits first.
    ~SaveThread();
    SaveThread(const SaveThread&) = delete;
    SaveThread& operator=(const SaveThread&) = delete;

    void save(std::string bytes);
    // Returns once everything handed over is saved, or failed.
    void finish();

private:
    void run();

    const std::function<bool(const std::string&)> save_;
    const std::function<void(bool)> saved_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::optional<std::string> waiting_;
    bool saving_ = false;
    bool stopping_ = false;
    // Started by the first save: a store that never writes costs no thread.
    std::thread thread_;
};
