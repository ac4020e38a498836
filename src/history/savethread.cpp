#include "history/savethread.h"

SaveThread::SaveThread(std::function<bool(const std::string&)> save, std::function<void(bool)> saved)
    : save_(std::move(save))
    , saved_(std::move(saved))
{
}

SaveThread::~SaveThread()
{
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    if (thread_.joinable())
        thread_.join();
}

void SaveThread::save(std::string bytes)
{
    {
        const std::lock_guard lock(mutex_);
        waiting_ = std::move(bytes);
        if (!thread_.joinable())
            thread_ = std::thread([this] { run(); });
    }
    wake_.notify_one();
}

void SaveThread::finish()
{
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return !waiting_ && !saving_; });
}

void SaveThread::run()
{
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return waiting_ || stopping_; });
        if (!waiting_)
            return;
        const std::string bytes = std::move(*waiting_);
        waiting_.reset();
        saving_ = true;
        lock.unlock();
        saved_(save_(bytes));
        lock.lock();
        saving_ = false;
        idle_.notify_all();
    }
}
