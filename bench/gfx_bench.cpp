/*
 * Times drawing in memory with no window: a busy screen painted plainly, the same screen painted
 * with its calls recorded and turned into JSON, and the writing of a finished bitmap as PNG. All
 * three use PaintBusyScreen, whose pseudo-random coordinates start from the same seed on each
 * call, so every iteration does the same painting.
 */
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <string>

#include "app/draw/colors.h"
#include "app/draw/draw_line.h"
#include "app/draw/draw_panel.h"
#include "platform/gfx/bitmap.h"
#include "platform/gfx/device_context.h"
#include "platform/gfx/image_files.h"
#include "platform/text/number_to_width.h"

namespace {

using platform::PenStyle;

constexpr int kClientWidth = 638;
constexpr int kClientHeight = 440;

// A busy screen: the background panel, 1,000 lines of every width and both styles, 200 texts.
void PaintBusyScreen(platform::DeviceContext& dc) {
  dc.SetBkColor(app::kLightGray);
  app::DrawPanel(dc, 1, 1, 637, 439, 3, app::kRed);
  unsigned seed = 12345;
  const auto next = [&seed](int range) {
    // A small linear congruential generator that relies on unsigned wrap-around. The low bits of
    // such a generator repeat quickly, so they are shifted out; the result lies in 0 to range - 1.
    seed = seed * 1103515245u + 12345u;
    return static_cast<int>((seed >> 16) % static_cast<unsigned>(range));
  };
  for (int i = 0; i < 1000; ++i) {
    const PenStyle style = i % 5 == 0 ? PenStyle::kDot : PenStyle::kSolid;
    app::DrawLine(dc, next(kClientWidth), next(kClientHeight), next(kClientWidth),
                  next(kClientHeight), style, 1 + i % 5, app::kPurple);
  }
  dc.SetTextColor(app::kDarkBlue);
  for (int i = 0; i < 200; ++i) {
    // Ten columns 64 pixels apart and twenty rows 20 apart: i = 37 falls in column 7, row 3, at x
    // = 456, y = 64.
    dc.TextOut(8 + 64 * (i % 10), 4 + 20 * (i / 10), "No." + platform::NumberToWidth(i, 4));
  }
}

void BM_PaintBusyScreen(benchmark::State& state) {
  platform::Bitmap client(kClientWidth, kClientHeight);
  for (auto _ : state) {
    platform::DeviceContext dc(client, client.bounds());
    PaintBusyScreen(dc);
    benchmark::DoNotOptimize(client.pixels().data());
  }
}
BENCHMARK(BM_PaintBusyScreen)->Unit(benchmark::kMillisecond);

void BM_PaintBusyScreenRecorded(benchmark::State& state) {
  platform::Bitmap client(kClientWidth, kClientHeight);
  platform::DrawRecorder recorder;
  for (auto _ : state) {
    platform::DeviceContext dc(client, client.bounds(), &recorder, "Busy");
    PaintBusyScreen(dc);
    // Taking the calls inside the loop keeps them from piling up over iterations, and the
    // conversion to JSON is part of the time.
    benchmark::DoNotOptimize(platform::DrawRecorder::ToJson(recorder.Take()));
  }
}
BENCHMARK(BM_PaintBusyScreenRecorded)->Unit(benchmark::kMillisecond);

void BM_WritePng640x480(benchmark::State& state) {
  platform::Bitmap screen(640, 480, app::kLightGray);
  platform::DeviceContext dc(screen, screen.bounds());
  // Painted once before the loop, so only the encoding and writing of the file are timed. The line
  // ends stay within 638 by 440, although this bitmap is larger.
  PaintBusyScreen(dc);
  // The process id in the name keeps two runs at the same time from writing to one file.
  const std::string path = "/tmp/keldo_gfx_bench_" + std::to_string(getpid()) + ".png";
  std::string error;
  for (auto _ : state) {
    if (!platform::WritePng(screen, path, &error)) {
      state.SkipWithError(error.c_str());
      break;
    }
  }
  unlink(path.c_str());
}
BENCHMARK(BM_WritePng640x480)->Unit(benchmark::kMillisecond);

}  // namespace
