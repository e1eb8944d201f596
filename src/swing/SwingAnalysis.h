#pragma once

#include <functional>
#include <memory>

class RandomSource;

namespace _GolfLib {
struct GolfUser;
}

// The swing analysis as the sensor worker calls it: Set analyses the ring for the play user,
// CheckImpact and CheckRange say whether it found a usable impact near the address direction,
// and ShotData publishes the shot. The worker calls them on its own thread while it holds the
// motion record's lock, so an implementation reads the record directly and never takes that
// lock itself. Each worker creates its own analysis object when it is constructed: the swing
// analysis BT_Result drawing from the worker's random source, or, while a factory is installed
// (tests of the state machines), what the factory makes.
class SwingAnalysis {
  public:
    using Factory = std::function<std::unique_ptr<SwingAnalysis>()>;

    virtual ~SwingAnalysis() = default;
    virtual void Set(_GolfLib::GolfUser& user) = 0;
    virtual bool CheckImpact() const = 0;
    virtual bool CheckRange() const = 0;
    virtual void ShotData(_GolfLib::GolfUser& user) = 0;

    // Replaces the factory (an empty one restores the default) and answers the previous one.
    static Factory Install(Factory factory);
    static std::unique_ptr<SwingAnalysis> Create(RandomSource& random);
};
