#include <QGuiApplication>

#include <gmock/gmock.h>
#include <sanitizer/lsan_interface.h>

// Mesa, Fontconfig, GStreamer, PulseAudio and D-Bus keep their caches until the process ends. Qt frees a
// snapshot request only when a frame is drawn, and many tests draw none.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:_dri.so\nleak:libGLX\nleak:libLLVM\nleak:libfontconfig\nleak:libgst\nleak:libglib\nleak:libgobject\n"
           "leak:libpulse\nleak:libdbus\nleak:QQuickItemGrabResult\n";
}

extern "C" const char* __lsan_default_options()
{
    return "print_suppressions=0";
}

// The sanitizer guesses the bounds of thread-local blocks, and its leak check crashes when the guess is wrong.
extern "C" const char* __asan_default_options()
{
    return "intercept_tls_get_addr=0";
}

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();

    // Drawing on the main thread lets a test decide when a frame is drawn.
    qputenv("QSG_RENDER_LOOP", "basic");
    // Otherwise the moves of a finger wait for a frame to be drawn.
    qputenv("QML_NO_TOUCH_COMPRESSION", "1");
    qputenv("QML_DISABLE_DISK_CACHE", "1");
    qputenv("LP_NUM_THREADS", "2");
    const QGuiApplication application(argc, argv);
    const int result = RUN_ALL_TESTS();
#ifdef __SANITIZE_ADDRESS__
    // Now, because what the graphics driver holds looks leaked once it has been unloaded.
    __lsan_do_leak_check();
#endif
    return result;
}
