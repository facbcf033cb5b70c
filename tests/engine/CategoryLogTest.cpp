#include "support/CategoryLog.h"
#include "support/RealTime.h"

#include <QThread>

#include <gmock/gmock.h>

namespace vorn {
namespace {

Q_LOGGING_CATEGORY(Ticks, "vorn.test.ticks")

// Rules set here rank below those of the environment, which the log beats in the same way.
TEST(CategoryLog, HearsAnotherThreadWhateverTheRulesSayAndNeverAfterItHasGone)
{
    QLoggingCategory::setFilterRules("vorn.test.ticks.debug=false");
    std::atomic<bool> stop = false;
    const std::unique_ptr<QThread> ticking(QThread::create([&stop] {
        while (!stop)
            qCDebug(Ticks) << "tick";
    }));
    ticking->start();
    for (int round = 0; round < 50; ++round) {
        // On the heap, so that the sanitizer sees a call that comes after the log has gone.
        auto heard = std::make_unique<std::atomic<int>>(0);
        {
            const CategoryLog log("vorn.test.ticks", [&heard](const QString& text) {
                EXPECT_EQ(text, "tick");
                ++*heard;
            });
            EXPECT_TRUE(Eventually([&heard] { return *heard > 0; })) << "round " << round;
        }
        heard.reset();
    }
    stop = true;
    ticking->wait();
    QLoggingCategory::setFilterRules({});
}

} // namespace
} // namespace vorn
