#pragma once
// The sweeps made in this session, one per antenna modelled (its lowest frequency and its shape,
// which the template's holes change), so that a window opened again for the same antenna shows
// its curve at once; and the runs around each design that the fit of a measurement made.

#include "necdeck.h"
#include "swr.h"

#include <map>
#include <utility>
#include <vector>

namespace simulation {

class SweepCache final
{
public:
    const std::vector<nec::SweepPoint> *find(double lowestFrequency,
                                             const nec::DisconeShape &shape) const
    {
        const auto found = m_sweeps.find(keyOf(lowestFrequency, shape));
        return found == m_sweeps.end() ? nullptr : &found->second;
    }

    void store(double lowestFrequency, const nec::DisconeShape &shape,
               std::vector<nec::SweepPoint> sweep)
    {
        m_sweeps.insert_or_assign(keyOf(lowestFrequency, shape), std::move(sweep));
    }

    const std::vector<std::vector<nec::SweepPoint>> *findRuns(double lowestFrequency,
                                                              const nec::DisconeShape &shape) const
    {
        const auto found = m_runs.find(keyOf(lowestFrequency, shape));
        return found == m_runs.end() ? nullptr : &found->second;
    }

    void storeRuns(double lowestFrequency, const nec::DisconeShape &shape,
                   std::vector<std::vector<nec::SweepPoint>> runs)
    {
        m_runs.insert_or_assign(keyOf(lowestFrequency, shape), std::move(runs));
    }

private:
    using Key = std::pair<double, nec::DisconeShape>;

    static Key keyOf(double lowestFrequency, const nec::DisconeShape &shape)
    {
        return {lowestFrequency, shape};
    }

    std::map<Key, std::vector<nec::SweepPoint>> m_sweeps;
    std::map<Key, std::vector<std::vector<nec::SweepPoint>>> m_runs;
};

} // namespace simulation
