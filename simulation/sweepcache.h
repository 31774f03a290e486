#pragma once
// The sweeps made in this session, one per lowest frequency, so that a window opened again for
// the same antenna shows its curve at once.

#include "swr.h"

#include <map>
#include <vector>

namespace simulation {

class SweepCache final
{
public:
    const std::vector<calc::SweepPoint> *find(double lowestFrequency) const
    {
        const auto found = m_sweeps.find(lowestFrequency);
        return found == m_sweeps.end() ? nullptr : &found->second;
    }

    void store(double lowestFrequency, std::vector<calc::SweepPoint> sweep)
    {
        m_sweeps.insert_or_assign(lowestFrequency, std::move(sweep));
    }

private:
    std::map<double, std::vector<calc::SweepPoint>> m_sweeps;
};

} // namespace simulation
