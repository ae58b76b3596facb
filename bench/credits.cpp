// One tick of the credits animation (restore, move, rotate and draw five
// sprites) against its 50 ms budget, and the rotated drawing alone.
#include "app/Bitmap.h"
#include "app/CreditsAnimation.h"
#include "app/TImageArray.h"

#include <benchmark/benchmark.h>

namespace {

const QString kPictures = QStringLiteral(SELVANO_PICTURES "/");

void BM_CreditsTick(benchmark::State &state) {
  CreditsAnimation animation(readBitmapFile(kPictures + "credits_sfondo.bmp"),
                             readBitmapFile(kPictures + "credits_sprite.bmp"));
  for (auto _ : state) {
    animation.tick();
    benchmark::DoNotOptimize(animation.workImage().constBits());
  }
}
BENCHMARK(BM_CreditsTick)->Unit(benchmark::kMicrosecond);

// The largest sprite: depth 45, scale 100 / 45, at an angle.
void BM_DrawRotatedLargest(benchmark::State &state) {
  TImageArray sprite;
  sprite.loadFromBitmap(readBitmapFile(kPictures + "credits_sprite.bmp"));
  Bitmap target;
  for (auto _ : state) {
    sprite.drawRotated(target, {54, 30}, true, 100.0f / 45, 0.8f);
    benchmark::DoNotOptimize(target.image.constBits());
  }
}
BENCHMARK(BM_DrawRotatedLargest)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
