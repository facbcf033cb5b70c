/*
 * Taps and drags at random through the whole app while faults come and go on the robot's link and
 * in the service. Every round enters by one of the home page's doors, makes its gestures, ends the
 * faults and then demands a way home and intact programs. All choices of a run follow from its
 * seed, which also names the test.
 */
#include "app/ui/Stage.h"
#include "faults/Ordeal.h"

#include <climits>
#include <numeric>
#include <set>

namespace vorn {
namespace {

constexpr int Seeds = 8;
constexpr int Rounds = 10;
constexpr int GesturesPerRound = 125;
// 8 * 10 * 125 is exactly 10,000, so lowering any of the three stops the build.
static_assert(Seeds * Rounds * GesturesPerRound >= 10'000);

/// CI's seeds, or those that VORN_MONKEY_SEEDS=FIRST:COUNT names, for a long run. Such a run calls the test binary
/// itself, since ctest keeps the names that it found before.
std::vector<int> ChosenSeeds()
{
    const QString chosen = qEnvironmentVariable("VORN_MONKEY_SEEDS", QString("0:%1").arg(Seeds));
    const QStringList range = chosen.split(':');
    bool isFirst = false;
    bool isCount = false;
    const int first = range.value(0).toInt(&isFirst);
    const int count = range.value(1).toInt(&isCount);
    // "40:3" gives the seeds 40, 41 and 42. A missing or extra part is refused, as is a range that
    // would run past INT_MAX.
    if (range.size() != 2 || !isFirst || !isCount || first < 0 || count < 1 || count > INT_MAX - first)
        qFatal("VORN_MONKEY_SEEDS is \"%s\", not FIRST:COUNT", qPrintable(chosen));
    std::vector<int> seeds(static_cast<size_t>(count));
    std::iota(seeds.begin(), seeds.end(), first);
    return seeds;
}

/// The controls that are not under a cover.
void CollectControls(QQuickItem* item, std::vector<QQuickItem*>& controls)
{
    if (!item->isVisible() || !item->isEnabled())
        return;
    // Compares the beginning, because QML appends a suffix to the names of its types.
    const bool isCover = QByteArrayView(item->metaObject()->className()).startsWith("InputBlocker");
    // The walk follows the order of painting, so everything collected so far lies under this
    // cover. A narrower one hides too little to clear the list.
    if (isCover && item->width() >= Stage::Instance().Canvas().width())
        controls.clear();
    if (item->inherits("QQuickControl") || item->inherits("QQuickTextInput"))
        controls.push_back(item);
    QList<QQuickItem*> children = item->childItems();
    // Stable, since children with an equal z are painted in the order of the list.
    std::ranges::stable_sort(children, {}, &QQuickItem::z);
    for (QQuickItem* child : children)
        CollectControls(child, controls);
}

class Monkey : public Ordeal, public testing::WithParamInterface<int> {
protected:
    QPoint AnyPoint() { return {Random(1280), Random(720)}; }

    QPoint AnyControl()
    {
        Settle();
        std::vector<QQuickItem*> controls;
        CollectControls(&Stage::Instance().Canvas(), controls);
        // Items scrolled or laid out beyond the window can't be tapped.
        std::erase_if(controls, [](QQuickItem* item) { return !QRect(0, 0, 1280, 720).contains(PointOf(*item)); });
        return controls.empty() ? AnyPoint() : PointOf(*controls[Random(static_cast<int>(controls.size()))]);
    }

    void Gesture()
    {
        // Of 100 gestures, 70 tap a control, 8 tap anywhere, 12 drag from a control and 10 drag
        // from anywhere.
        const int kind = Random(100);
        if (kind < 70)
            TapAt(AnyControl());
        else if (kind < 78)
            TapAt(AnyPoint());
        else
            Drag(kind < 90 ? AnyControl() : AnyPoint(), AnyPoint());
        // A gesture may have put the focus into a text field. Fifty possible names make repeated
        // ones likely.
        if (QQuickItem* field = Stage::Instance().Window().activeFocusItem();
            field && field->inherits("QQuickTextInput"))
            field->setProperty("text", QString("Name%1").arg(Random(50)));
        Advance(Random(4) * 0.1);
        // Mostly patient, or it would spend its time on the waiting overlay.
        if (Random(10) > 0)
            static_cast<void>(AdvanceUntil([] { return !IsWaiting(); }, 7));
    }

    void MaybeFault()
    {
        // Seven of 400 throws start a fault, 10 babble once and 14 end the faults, so a round sees
        // about two faults, and a lasting one stays for some 29 gestures.
        const int dice = Random(400);
        if (dice < 1)
            robot.DropLink();
        else if (dice < 3)
            robot.Silence({}, Random(4) + 1);
        else if (dice < 4)
            service.SetDown(true);
        else if (dice < 5)
            service.SetStalled(true);
        else if (dice < 6)
            MisshapeReplies(R"({"code":2000,"data":{"content":[1]}})");
        else if (dice < 7)
            robot.faults = {.latency = 0.7, .chunkSize = 5, .framesToCorrupt = 2};
        else if (dice < 17)
            BabbleOnce();
        else if (dice < 31)
            EndFaults();
    }
};

TEST_P(Monkey, TapsAndDragsAmongFaults)
{
    m_random.seed(static_cast<unsigned>(GetParam()));
    const QStringList doors{"ToActionBtn",    "ToProgramBtn", "ToMissionsBtn",
                            "ToBTControlBtn", "ToProgramBtn", "SettingBtn"};
    std::set<UIPanel> visited;
    for (int round = 0; round < Rounds; ++round) {
        EnsureRobot();
        Tap(doors[Random(static_cast<int>(doors.size()))]);
        for (int gesture = 0; gesture < GesturesPerRound; ++gesture) {
            MaybeFault();
            Gesture();
            visited.insert(TopPanel());
        }
        // The way home is judged without faults, so a failure means that the app itself got stuck.
        EndFaults();
        // Ends the test at once, since the next round has to begin at the home page's doors.
        ASSERT_NO_FATAL_FAILURE(ExpectAWayHome()) << "round " << round;
        ExpectProgramsIntact();
    }
    // Shows that the gestures really wander and don't spend the run on a few panels.
    EXPECT_GE(visited.size(), 8U);
}

// Named by their seeds, so that a failure says which seed to run again.
INSTANTIATE_TEST_SUITE_P(, Monkey, testing::ValuesIn(ChosenSeeds()),
                         [](const testing::TestParamInfo<int>& seed) { return std::to_string(seed.param); });

} // namespace
} // namespace vorn
