// Runs every benchmark of the suite in one go, prints their medians as a table, then one summary
// line per figure against its target. The summary measures; it never fails the run.
#include <sched.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "bench/bench_common.h"

#ifdef CUBILON_BENCH_SHELL
#include <QApplication>
#endif

// Sets up each benchmark it is given, collects median and worst results while the suite runs, and
// prints them against fixed targets. main registers the benchmarks and runs them with a
// SummaryReporter, which files the rows it needs in g_figures under the benchmark's name.
// PrintSummary is called only after the run and reads that map, mostly through Find, so a
// benchmark that was filtered out gives a "not run" line or none. The "max" statistic added here
// is what fills the worst-repetition values. Times are held in microseconds throughout, and the
// targets in the code are in the same unit.
benchmark::internal::Benchmark* StandardRuns(benchmark::internal::Benchmark* b) {
  return b->Unit(benchmark::kMicrosecond)
      ->ReportAggregatesOnly(true)
      ->ComputeStatistics("max", [](const std::vector<double>& v) {
        // max_element of an empty vector returns end(), which must not be dereferenced.
        return v.empty() ? 0.0 : *std::max_element(v.begin(), v.end());
      });
}

namespace {

// The median and the worst repetition of one benchmark, times in microseconds of real time.
struct Figure {
  // Set by the median row alone. An entry in the map without it counts as not run.
  bool ran = false;
  // Independent of ran: an error row sets this one, and the summary lists such benchmarks at its
  // end.
  bool failed = false;
  std::string error;
  double medianUs = 0;
  double maxUs = 0;
  std::map<std::string, double> median;  // counters
  // The library computes each statistic for counters too, so this holds the highest value of a
  // counter over the repetitions.
  std::map<std::string, double> max;
};
// Keyed by the name given at registration, without the suffixes the library adds for repetitions
// and the like. Being sorted, it also fixes the order of the lines printed by the loops over it.
std::map<std::string, Figure> g_figures;

// The adjusted time is per iteration in the run's own unit, and the multiplier is how many of
// these units make a second. A run of 0.5 ms gives 0.5 / 1e3 * 1e6 = 500.
double Microseconds(const benchmark::BenchmarkReporter::Run& r) {
  return r.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(r.time_unit) * 1e6;
}

// The console table shows the median rows only; the summary also keeps each "max".
class SummaryReporter : public benchmark::ConsoleReporter {
 public:
  explicit SummaryReporter(OutputOptions options) : ConsoleReporter(options) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    std::vector<Run> shown;
    for (const Run& r : runs) {
      // This creates the entry even for rows skipped below, which is why Find tests ran and not
      // just presence.
      Figure& f = g_figures[r.run_name.function_name];
      // Tested before the aggregate filter, because a failed repetition is an ordinary row and
      // would be dropped there without a trace.
      if (r.error_occurred) {
        f.failed = true;
        f.error = r.error_message;
        shown.push_back(r);
        continue;
      }
      if (r.run_type != Run::RT_Aggregate) continue;
      // Stays null for the other aggregates, such as mean and standard deviation, so their
      // counters cannot overwrite those kept.
      std::map<std::string, double>* counters = nullptr;
      if (r.aggregate_name == "median") {
        f.ran = true;
        f.medianUs = Microseconds(r);
        counters = &f.median;
        shown.push_back(r);
      } else if (r.aggregate_name == "max") {
        f.maxUs = Microseconds(r);
        counters = &f.max;
      }
      if (counters != nullptr)
        for (const auto& c : r.counters) (*counters)[c.first] = c.second.value;
    }
    if (!shown.empty()) ConsoleReporter::ReportRuns(shown);
  }
};

std::string LoadAverage() {
  std::ifstream in("/proc/loadavg");
  double a = 0, b = 0, c = 0;
  // A file that did not open leaves the stream failed, so this one test covers both a missing file
  // and unreadable numbers.
  if (!(in >> a >> b >> c)) return "unknown";
  char text[64];
  std::snprintf(text, sizeof text, "%.2f %.2f %.2f", a, b, c);
  return text;
}

// Names at most four CPUs and counts all of them: CPUs 0 to 7 give "8 CPUs (0,1,2,3,...)".
std::string Affinity() {
  cpu_set_t set;
  CPU_ZERO(&set);
  // Process id 0 asks for the calling thread's own mask.
  if (sched_getaffinity(0, sizeof set, &set) != 0) return "unknown";
  std::string cpus;
  int count = 0;
  for (int n = 0; n < CPU_SETSIZE; ++n)
    if (CPU_ISSET(n, &set)) {
      if (count < 4) cpus += (cpus.empty() ? "" : ",") + std::to_string(n);
      ++count;
    }
  if (count > 4) cpus += ",...";
  return std::to_string(count) + (count == 1 ? " CPU (" : " CPUs (") + cpus + ")";
}

// Looks up without inserting, so a mistyped or filtered name adds no entry. The pointer stays good
// during the summary, as nothing is added to the map then.
const Figure* Find(const std::string& name) {
  auto it = g_figures.find(name);
  if (it == g_figures.end() || !it->second.ran) return nullptr;
  return &it->second;
}

// A value equal to its target passes. A NaN compares false and so reads MISS.
const char* Verdict(double value, double target) { return value <= target ? "PASS" : "MISS"; }

// "0.123 ms" or "12.3 us", whichever reads better for the size of the value.
std::string Duration(double us) {
  char text[32];
  // 123 prints as "0.123 ms", 99.5 as "99.50 us" and 0.45 as "450.0 ns".
  if (us >= 100.0)
    std::snprintf(text, sizeof text, "%.3f ms", us / 1000.0);
  else if (us >= 1.0)
    std::snprintf(text, sizeof text, "%.2f us", us);
  else
    std::snprintf(text, sizeof text, "%.1f ns", us * 1000.0);
  return text;
}

// Only the our_raster figure is required; the others are added to the line when they ran.
// targetName changes the wording alone, the limit is 300 us for every scene.
void FrameLine(const char* scene, const char* title, const char* targetName) {
  const std::string base = std::string("frame/") + scene + "/";
  const Figure* ours = Find(base + "our_raster");
  if (ours == nullptr) {
    std::printf("frame, %s: not run\n", title);
    return;
  }
  std::printf("frame, %s: our raster %s (%s <= 0.300 ms) %s", title,
              Duration(ours->medianUs).c_str(), targetName, Verdict(ours->medianUs, 300.0));
  // at() throws when the counter is absent, so a qpainter benchmark has to set "allocs".
  if (const Figure* q = Find(base + "qpainter"))
    std::printf("; QPainter %s (%.0f allocs/frame)", Duration(q->medianUs).c_str(),
                q->median.at("allocs"));
  if (const Figure* c = Find(base + "clear"))
    std::printf("; plain clear %s", Duration(c->medianUs).c_str());
  std::printf("\n");
}

// The frame against a memset of its picture, at the start size, paced, and at larger sizes.
void SizeLines() {
  const Figure* ours = Find("frame/solid_n6_moving/our_raster");
  const Figure* memset = Find("frame/solid_n6_moving/memset");
  // Every line below except the resize divides by one of these two or compares with them, so
  // without both the whole group is left out.
  if (ours == nullptr || memset == nullptr) {
    std::printf("frame against memset: not run\n");
    return;
  }
  const double ratio = ours->medianUs / memset->medianUs;
  std::printf(
      "frame, 216 solid cubes, moving view, 400 x 420: %s (target <= 0.100 ms) %s; %.1f times a "
      "memset "
      "of the picture, %s (target <= 7) %s\n",
      Duration(ours->medianUs).c_str(), Verdict(ours->medianUs, 100.0), ratio,
      Duration(memset->medianUs).c_str(), Verdict(ratio, 7.0));
  if (const Figure* cycle = Find("frame/solid_n6_moving/our_raster_whole_cycle")) {
    // The divisor is still the memset of the 400 x 420 picture.
    const double r = cycle->medianUs / memset->medianUs;
    std::printf(
        "every frame of the running animation over a whole pulse (%.0f frames, the lattice "
        "from its smallest to three times that and back): %s a frame, %.1f times the memset "
        "(target <= 7) %s; %.3g allocs a frame in the worst repetition\n",
        cycle->median.at("frames"), Duration(cycle->medianUs).c_str(), r, Verdict(r, 7.0),
        cycle->max.at("allocs"));
  } else {
    std::printf("the whole pulse cycle: not run\n");
  }
  if (const Figure* paced = Find("frame/solid_n6_moving/our_raster_paced_50ms"))
    std::printf(
        "the same frame paced at one call per 50 ms (cold caches): %s (target <= 0.250 ms) %s\n",
        Duration(paced->medianUs).c_str(), Verdict(paced->medianUs, 250.0));
  const struct {
    const char* name;
    double pixels;
  } areas[] = {{"1280x960", 1280.0 * 960}, {"2560x1440", 2560.0 * 1440}};
  for (const auto& a : areas) {
    const Figure* f = Find(std::string("frame/solid_n6_moving_") + a.name + "/our_raster");
    // The memset of the same size as the frame, not the start size's.
    const Figure* m = Find(std::string("frame/solid_n6_moving_") + a.name + "/memset");
    if (f == nullptr || m == nullptr) {
      std::printf("frame at %s: not run\n", a.name);
      continue;
    }
    // 1280 x 960 has 1228800 / 168000 = 7.3 times the start size's pixels, so a frame up to 7.3
    // times as slow as the small one passes.
    const double growth = f->medianUs / ours->medianUs, pixelGrowth = a.pixels / (400.0 * 420);
    std::printf(
        "frame at %s device pixels: %s, %.1f times the 400 x 420 frame for %.1f times the pixels "
        "(target: no faster than the pixels) %s; %.2f times a memset of the picture, %s",
        a.name, Duration(f->medianUs).c_str(), growth, pixelGrowth, Verdict(growth, pixelGrowth),
        f->medianUs / m->medianUs, Duration(m->medianUs).c_str());
    // Of the two areas only 2560 x 1440, with 3686400 pixels, is over this bound and gets the
    // memset target.
    if (a.pixels > 3e6) std::printf(" (target <= 4) %s", Verdict(f->medianUs / m->medianUs, 4.0));
    std::printf("\n");
  }
  if (const Figure* r = Find("frame/resize_round_trip_2560x1440"))
    std::printf(
        "resize to 2560 x 1440 and back: %s; pixels held afterwards %.0f bytes, the start size's "
        "%.0f "
        "(target: no more) %s\n",
        Duration(r->medianUs).c_str(), r->median.at("held_bytes"), r->median.at("start_size_bytes"),
        Verdict(r->median.at("held_bytes"), r->median.at("start_size_bytes")));
}

// perQtEvent selects the counters that are read, so it must fit the benchmark: the Qt split is
// taken from the medians, the scene's count from the worst repetition. The wrong choice asks at()
// for a counter that may not be there.
void InputLine(const char* name, const char* title, bool perQtEvent) {
  const Figure* f = Find(name);
  if (f == nullptr) {
    std::printf("input event, %s: not run\n", title);
    return;
  }
  std::printf("input event, %s: %s per event (target <= 1.000 ms) %s", title,
              Duration(f->medianUs).c_str(), Verdict(f->medianUs, 1000.0));
  if (perQtEvent)
    std::printf(
        "; Qt allocations %.1f per event: building the event %.1f, its delivery %.1f, "
        "the repaint requests %.1f, the paint %.1f",
        f->median.at("qt_allocs"), f->median.at("event_allocs"), f->median.at("delivery_allocs"),
        f->median.at("repaint_allocs"), f->median.at("paint_allocs"));
  else
    std::printf("; scene allocations %.0f per event in the worst repetition",
                f->max.at("scene_allocs"));
  std::printf("\n");
}

// The allocation counters that must read 0 in every repetition: the program's own paths.
void AllocationLine() {
  int checked = 0;
  std::vector<std::string> offenders;
  for (const auto& entry : g_figures) {
    const Figure& f = entry.second;
    if (!f.ran) continue;
    // Stays null for a benchmark that reports neither counter, and for QPainter's own drawing,
    // whose allocations are not the program's. These are not counted as checked.
    const char* counter = nullptr;
    if (f.max.count("scene_allocs") != 0)
      counter = "scene_allocs";
    else if (entry.first.find("/qpainter") == std::string::npos && f.max.count("allocs") != 0)
      counter = "allocs";
    if (counter == nullptr) continue;
    ++checked;
    const double worst = f.max.at(counter);
    // Compared with exactly 0, so even a small average such as 0.001 per iteration is an offender.
    if (worst != 0.0) {
      char text[160];
      std::snprintf(text, sizeof text, "%s %.3g", entry.first.c_str(), worst);
      offenders.push_back(text);
    }
  }
  std::printf("heap allocations per iteration in the program's paths, worst repetition: ");
  // Nothing checked must not read as a PASS.
  if (checked == 0) {
    std::printf("no path was run\n");
  } else if (offenders.empty()) {
    std::printf("0 in all %d paths (target 0) PASS\n", checked);
  } else {
    std::printf("(target 0) MISS:");
    for (const std::string& o : offenders) std::printf(" %s;", o.c_str());
    std::printf("\n");
  }
}

// Answer times of the computer opponent per rule set, and its search speed.
void EngineLines() {
  // Covers only the level 4 answers, and sets counts them.
  double worst = 0;
  int sets = 0;
  for (const auto& entry : g_figures) {
    const std::string& name = entry.first;
    // rfind with position 0 can match only at the start, which makes it a prefix test.
    if (name.rfind("engine/answer/", 0) != 0 || !entry.second.ran) continue;
    // The length test keeps size() - 7 from wrapping below zero on a short name.
    const bool full = name.size() > 7 && name.compare(name.size() - 7, 7, "/level4") == 0;
    const double target = full ? 200000.0 : 100000.0;
    // 14 is the length of "engine/answer/", so the line shows only what follows it.
    std::printf("engine answer %s: median %s, worst %s (target median <= %s) %s\n",
                name.c_str() + 14, Duration(entry.second.medianUs).c_str(),
                Duration(entry.second.maxUs).c_str(), full ? "200 ms, none over 1 s" : "100 ms",
                Verdict(entry.second.medianUs, target));
    if (full) worst = std::max(worst, entry.second.maxUs), ++sets;
  }
  if (sets)
    std::printf("engine level 4, slowest answer over %d rule sets: %s (target <= 1 s) %s\n", sets,
                Duration(worst).c_str(), Verdict(worst, 1e6));
  // Judged by the worst repetition, unlike the answers above, whose verdict is on the median.
  if (const Figure* f = Find("engine/cancel/6.6.0"))
    std::printf(
        "engine cancel from another thread to the search's return: median %s, worst %s (target <= "
        "10 ms) %s\n",
        Duration(f->medianUs).c_str(), Duration(f->maxUs).c_str(), Verdict(f->maxUs, 10000.0));
  for (const auto& entry : g_figures)
    if (entry.first.rfind("engine/nodes/", 0) == 0 && entry.second.ran)
      std::printf("engine search speed %s: %.2f M positions/s (no target)\n",
                  entry.first.c_str() + 13, entry.second.median.at("nodes_per_s") / 1e6);
}

// loadBefore has to be taken before the run; the load afterwards is read here, while printing.
void PrintSummary(const std::string& repetitions, const std::string& loadBefore) {
  std::printf(
      "\nSummary: medians of %s repetitions, real time; load average (1, 5, 15 min) %s before, %s "
      "after; "
      "run on %s\n",
      repetitions.c_str(), loadBefore.c_str(), LoadAverage().c_str(), Affinity().c_str());
  FrameLine("solid_n6_moving", "216 solid cubes, moving view", "target");
  FrameLine("solid_n6_largest", "216 solid cubes, moving view at the largest pulse",
            "frame budget");
  FrameLine("game_n3_still", "N 3 game, still flat view", "frame budget");
  FrameLine("wire_n6_moving", "216 wire frames, moving view", "frame budget");
  SizeLines();
  InputLine("input/press_release/scene", "left press or release on the background, two frames",
            false);
  InputLine("input/right_drag_move/scene", "right-drag move of a marked slice, two frames", false);
  InputLine("input/press_release/qt_event_and_paint",
            "the same press or release as a Qt event, with the repaint", true);
  if (const Figure* f = Find("game/line_search/full_lattice_worst"))
    std::printf(
        "line search after a move, worst case (N 6, two in a row, full lattice, no line): %s "
        "(target <= 20 us) %s\n",
        Duration(f->medianUs).c_str(), Verdict(f->medianUs, 20.0));
  else
    std::printf("line search after a move: not run\n");
  if (const Figure* f = Find("commands/run_commands/mixed_text")) {
    // The time is for the whole text: 480 tokens in 48 us would print as 100.0 ns per token.
    const double tokens = f->median.at("tokens");
    std::printf(
        "RunCommands on a mixed text of %.0f tokens: %s per text, %s per token (no target)\n",
        tokens, Duration(f->medianUs).c_str(),
        Duration(tokens > 0 ? f->medianUs / tokens : 0.0).c_str());
  } else {
    std::printf("RunCommands: not run\n");
  }
  EngineLines();
  AllocationLine();
  for (const auto& entry : g_figures)
    if (entry.second.failed)
      std::printf("%s could not run: %s\n", entry.first.c_str(), entry.second.error.c_str());
}

// The value of a "--name=value" argument, or the empty string.
std::string FlagValue(int argc, char** argv, const std::string& name) {
  // The last occurrence wins. "--name=" with nothing after it gives the same empty result as no
  // argument, so main then adds its default.
  std::string value;
  for (int n = 1; n < argc; ++n) {
    const std::string a = argv[n];
    // The 3 stands for the two dashes and the equals sign.
    if (a.compare(0, name.size() + 3, "--" + name + "=") == 0) value = a.substr(name.size() + 3);
  }
  return value;
}

}  // namespace

int main(int argc, char** argv) {
  // 15 repetitions of at least 0.1 s each unless the command line says otherwise; medians
  // need at least two.
  static char repetitionsFlag[] = "--benchmark_repetitions=15";
  static char minTimeFlag[] = "--benchmark_min_time=0.1";
  std::vector<char*> args(argv, argv + argc);
  if (FlagValue(argc, argv, "benchmark_repetitions").empty()) args.push_back(repetitionsFlag);
  if (FlagValue(argc, argv, "benchmark_min_time").empty()) args.push_back(minTimeFlag);
  int count = static_cast<int>(args.size());
  // Read after the default is added and before Initialize, which removes the flags it recognizes
  // from argv.
  const std::string repetitions = FlagValue(count, args.data(), "benchmark_repetitions");
  // Added after count was taken, since argv[argc] must be null but is not an argument. data() is
  // fetched again below because push_back may move the array.
  args.push_back(nullptr);
  argc = count;
  argv = args.data();

  benchmark::Initialize(&argc, argv);
#ifdef CUBILON_BENCH_SHELL
  // The input benchmarks drive the real main frame; they need no display.
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  // Built after Initialize has taken its flags and before the check for unknown ones, so Qt can
  // remove its own options first. It keeps a reference to argc, and args outlives it.
  QApplication app(argc, argv);
#endif
  // Stops before anything is registered or timed, so a mistyped flag does not cost a full run.
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;

  RegisterFrameBenchmarks();
  RegisterSceneBenchmarks();
  RegisterEngineBenchmarks();
#ifdef CUBILON_BENCH_SHELL
  RegisterInputBenchmarks();
#endif

  const std::string loadBefore = LoadAverage();
  // Colour codes go only to a terminal, keeping redirected output plain.
  SummaryReporter reporter(isatty(STDOUT_FILENO) ? benchmark::ConsoleReporter::OO_Color
                                                 : benchmark::ConsoleReporter::OO_None);
  benchmark::RunSpecifiedBenchmarks(&reporter);
#ifdef CUBILON_BENCH_SHELL
  // Called while app still exists, because Qt widgets must not outlive the application object.
  ReleaseInputFixture();
#endif
  std::fflush(stdout);
  PrintSummary(repetitions, loadBefore);
  benchmark::Shutdown();
  return 0;
}
