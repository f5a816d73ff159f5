// Many careers of a new player, played headless on the manual clock through
// the shipped hub and tables, by a few simple policies. Prints per policy the
// first comic's audit score and its e-book score over the serial, how many
// first comics reach 完结 and how long that takes at the game's pace (one
// in-game hour every 300 ms of play), and money, fans, knowledge and skill
// after each of the first five comics. Fixed seeds: figures compare from run
// to run (money within a few percent: the sales chart splits a day's sales
// with the process's own generator). A measurement, not a test.
//
//   first_career_sim [careers per policy, default 20; the tables were tuned on 100]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <numeric>
#include <string>
#include <vector>

#include <spdlog/spdlog.h>
#include <unistd.h>
#include "bench/CareerPlayer.h"

namespace {

// The report; standard output takes the game's console lines (to /dev/null).
FILE* g_out = stdout;

using career::CareerPlayer;
using career::ComicOutcome;
using career::Policy;

constexpr int kComics = 5;
constexpr Policy kPolicies[] = {
    {"random", false, false, false},       {"match platform", true, false, false},   {"study", false, true, false},
    {"invest middle", false, false, true}, {"match+study+invest", true, true, true},
};

double Quantile(std::vector<double> v, double q) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[static_cast<std::size_t>(q * static_cast<double>(v.size() - 1) + 0.5)];
}
double Mean(const std::vector<double>& v) {
    return v.empty() ? 0 : std::accumulate(v.begin(), v.end(), 0.0) / static_cast<double>(v.size());
}
void Spread(const char* what, const std::vector<double>& v, const char* unit = "") {
    std::fprintf(g_out, "  %-30s n=%-4zu mean %6.1f%s  p10 %6.1f  p50 %6.1f  p90 %6.1f  min %6.1f  max %6.1f\n", what,
                 v.size(), Mean(v), unit, Quantile(v, 0.1), Quantile(v, 0.5), Quantile(v, 0.9), Quantile(v, 0),
                 Quantile(v, 1));
}

void RunPolicy(const Policy& policy, int careers) {
    std::vector<double> audit, serialMedian, above50Share, finishMin;
    int finished = 0, within30 = 0;
    struct After {
        std::vector<double> money, fans, knowledge, craft, speed, audit, minutes;
        int reached = 0;
    } after[kComics];
    for (int c = 0; c < careers; ++c) {
        CareerPlayer player(policy, 1000 + static_cast<uint64_t>(c));
        if (!player.Begin()) {
            std::fprintf(g_out, "  the hub did not load\n");
            return;
        }
        for (int comic = 0; comic < kComics; ++comic) {
            ComicOutcome out = player.PlayComic();
            const double minutes = static_cast<double>(out.playMs) / 60000.0;
            if (comic == 0) {
                audit.push_back(out.auditScore);
                if (!out.serialScores.empty()) {
                    std::vector<double> s(out.serialScores.begin(), out.serialScores.end());
                    serialMedian.push_back(Quantile(s, 0.5));
                    above50Share.push_back(
                        100.0 *
                        static_cast<double>(std::count_if(s.begin(), s.end(), [](double x) { return x > 50; })) /
                        static_cast<double>(s.size()));
                }
                if (out.finished) {
                    ++finished;
                    finishMin.push_back(minutes);
                    if (minutes <= 30) ++within30;
                }
            }
            if (!out.finished) {
                if (std::getenv("CAREER_DEBUG"))
                    std::fprintf(stderr, "%s career %d comic %d: %s\n", policy.name, c, comic + 1, out.stopped.c_str());
                break;
            }
            After& a = after[comic];
            ++a.reached;
            a.money.push_back(out.money);
            a.fans.push_back(out.fans);
            a.knowledge.push_back(out.knowledge);
            a.craft.push_back(out.craft);
            a.speed.push_back(out.speed);
            a.audit.push_back(out.auditScore);
            a.minutes.push_back(minutes);
        }
    }
    std::fprintf(g_out, "\n== %s (%d careers)\n", policy.name, careers);
    Spread("first comic: audit score", audit);
    Spread("first comic: serial median", serialMedian);
    Spread("first comic: % of serial >50", above50Share, "%");
    std::fprintf(g_out, "  first comic finished: %d of %d (%.0f%%), within 30 min: %d (%.0f%%)\n", finished, careers,
                 100.0 * finished / careers, within30, 100.0 * within30 / careers);
    Spread("first comic: minutes to 完结", finishMin, "m");
    std::fprintf(g_out, "  %-6s %5s %8s %7s %8s %9s %6s %6s %7s\n", "comic", "done", "money", "fans", "knowl.", "craft",
                 "speed", "audit", "minutes");
    for (int comic = 0; comic < kComics; ++comic) {
        const After& a = after[comic];
        std::fprintf(g_out, "  %-6d %5d %8.0f %7.0f %8.1f %9.1f %6.1f %6.1f %7.1f\n", comic + 1, a.reached,
                     Quantile(a.money, 0.5), Quantile(a.fans, 0.5), Mean(a.knowledge), Mean(a.craft), Mean(a.speed),
                     Mean(a.audit), Quantile(a.minutes, 0.5));
    }
}

}  // namespace

int main(int argc, char** argv) {
    const int careers = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
    // The game talks to the console on every writing tick and logs as it
    // plays: both are silenced, the report goes to the original output.
    g_out = fdopen(dup(1), "w");
    if (!g_out || !std::freopen("/dev/null", "w", stdout)) return 1;
    spdlog::set_level(spdlog::level::off);
    const auto t0 = std::chrono::steady_clock::now();
    std::fprintf(g_out,
                 "careers per policy: %d; money/fans are medians, knowledge/craft/speed/audit means, after each "
                 "finished comic\n",
                 careers);
    for (const Policy& p : kPolicies) RunPolicy(p, careers);
    std::fprintf(g_out, "\nwall time: %.1f s\n",
                 std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
    std::fflush(g_out);
    return 0;
}
