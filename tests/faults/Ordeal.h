#pragma once

#include "harness/Journey.h"

#include <random>

namespace vorn {

/// A used app, with a saved program of each kind, that is about to have things go wrong around it.
class Ordeal : public Journey {
public:
    Ordeal();

    /// Connects, unless the robot is connected.
    void EnsureRobot();
    /// Sends the robot's notifications of one moment: valid frames with nonsense in them, and plain noise.
    void BabbleOnce();
    void MisshapeReplies(const QByteArray& body);
    void EndFaults();

    /// Gets home as a user would, by whatever closes or goes back, and expects nothing to be left over.
    void ExpectAWayHome();
    /// Every listed program can be played, and none of the first two has changed unless it was deleted.
    void ExpectProgramsIntact();

protected:
    int Random(int bound) { return static_cast<int>(m_random() % static_cast<unsigned>(bound)); }

    std::mt19937 m_random;

private:
    std::map<QString, QByteArray> m_programs;
};

} // namespace vorn
