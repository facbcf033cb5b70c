#pragma once

#include <QLoggingCategory>
#include <QRecursiveMutex>

#include <functional>

namespace vorn {

/// Hands the messages of one logging category, its debug ones included whatever the environment's rules say, to a
/// function on the thread that logs them, while it lives. The rest go on to the handler that was there before. One
/// at a time.
///
/// Other threads may log at any moment, so what they reach lives as long as the program, and no call of the function
/// outlasts the object.
class CategoryLog {
public:
    using Hear = std::function<void(const QString& text)>;

    CategoryLog(const char* category, Hear hear)
    {
        Shared& shared = State();
        const QMutexLocker lock(&shared.mutex);
        if (shared.hear)
            qFatal("Another category is being heard");
        shared.category = category;
        shared.hear = std::move(hear);
        shared.outerHandler = qInstallMessageHandler(Handle);
        // Known before the new filter's first call, which comes at once.
        shared.outerFilter = QLoggingCategory::installFilter(nullptr);
        QLoggingCategory::installFilter(Filter);
    }
    ~CategoryLog()
    {
        Shared& shared = State();
        // Also waits for a call under way on another thread.
        const QMutexLocker lock(&shared.mutex);
        QLoggingCategory::installFilter(shared.outerFilter);
        qInstallMessageHandler(shared.outerHandler);
        shared.hear = nullptr;
    }
    CategoryLog(const CategoryLog&) = delete;
    CategoryLog& operator=(const CategoryLog&) = delete;

private:
    struct Shared {
        // Recursive, since what the function does may be logged too.
        QRecursiveMutex mutex;
        QByteArray category;
        Hear hear;
        QtMessageHandler outerHandler = nullptr;
        QLoggingCategory::CategoryFilter outerFilter = nullptr;
    };

    static Shared& State()
    {
        static auto* shared = new Shared;
        return *shared;
    }

    // Called under the logging registry's lock, which every change of the filter takes too.
    static void Filter(QLoggingCategory* category)
    {
        Shared& shared = State();
        shared.outerFilter(category);
        if (category->categoryName() == shared.category)
            category->setEnabled(QtDebugMsg, true);
    }

    static void Handle(QtMsgType type, const QMessageLogContext& context, const QString& text)
    {
        Shared& shared = State();
        QMutexLocker lock(&shared.mutex);
        if (shared.hear && context.category == shared.category)
            return shared.hear(text);
        const QtMessageHandler outer = shared.outerHandler;
        lock.unlock();
        if (outer)
            outer(type, context, text);
    }
};

} // namespace vorn
