#pragma once
// Reading the font configuration (fontconfig's files and caches) is the
// largest single step before the first frame, about 7 ms, and needs nothing
// from Qt: it runs on a second thread while the application connects to the
// display. The program's own face is read into the configuration there too,
// as Qt would read it on the main thread. Without fontconfig (Windows) there
// is nothing to read ahead.
#include <QByteArray>

#include <thread>

namespace shell {

class FontConfigPreload {
public:
    // Starts the reading; call it before the application is built. A face
    // given (its bytes and the name Qt opens it by) is added to the
    // configuration as the program's own. If no thread
    // can start, Qt reads the configuration itself when it first needs a
    // font, as it would anyway.
    explicit FontConfigPreload(const QByteArray& face = {}, const QByteArray& faceName = {});
    // Waits for the reading to end.
    ~FontConfigPreload();
    FontConfigPreload(const FontConfigPreload&) = delete;
    FontConfigPreload& operator=(const FontConfigPreload&) = delete;

    // Waits for the reading to end. Call it before the first font lookup:
    // fontconfig breaks when two threads read its configuration at once.
    void wait();

private:
    std::thread thread_;
};

} // namespace shell
