// Display engine speed and memory.
//   BM_MemcpyFrame          baseline: one 1920 x 1080 24-bit frame copied with memcpy
//   BM_TransitionFrame/S    one frame of style S: ComposeFrame plus Paint into the back buffer
//   BM_JpegDecodeAlone      baseline: libjpeg-turbo decoding the 6000 x 4000 file at the
//                           smallest DCT scale that covers the fitted 1619 x 1080
//   BM_LoadFromFile         LoadFromFile of that file into a 1920 x 1080 control, FitMode 0
//   BM_LoadPeakMemory       peak resident memory of one load above the resting level (MB)
// A style whose effect is not built yet reports an error instead of a time.
#include "EffectTable.h"
#include "HeadlessHost.h"
#include "PictureFile.h"
#include "Zelvoscreen.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

extern "C" {
#include <jpeglib.h>
}

namespace {

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;

// A host that keeps no record and has no surface to draw on: only the control's own work is
// measured.
class BenchHost : public HeadlessHost {
public:
    BenchHost() : HeadlessHost(0, 0) {}
    void InvalidateRect(const TRect&) override {}
    void UpdateNow() override {}
    void DrawToSurface(const Bitmap&, TPoint, std::optional<Color24>, const TRect&) override {}
};

Bitmap Gradient(int w, int h, int salt) {
    Bitmap b(w, h);
    for (int y = 0; y < h; ++y) {
        std::uint8_t* row = b.Row(y);
        for (int x = 0; x < w; ++x) {
            row[x * 3 + 0] = std::uint8_t(x * 255 / w + salt);
            row[x * 3 + 1] = std::uint8_t(y * 255 / h);
            row[x * 3 + 2] = std::uint8_t((x ^ y) * 7 + salt);
        }
    }
    return b;
}

void BM_MemcpyFrame(benchmark::State& state) {
    const Bitmap from = Gradient(kWidth, kHeight, 0);
    Bitmap to(kWidth, kHeight);
    for (auto _ : state) {
        std::memcpy(to.Data(), from.Data(), from.ByteCount());
        benchmark::DoNotOptimize(to.Data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(from.ByteCount()));
}
BENCHMARK(BM_MemcpyFrame);

void BM_TransitionFrame(benchmark::State& state) {
    const int style = int(state.range(0));
    if (!IsEffectImplemented(style)) {
        state.SkipWithError("effect not built yet");
        return;
    }
    BenchHost host;
    TZelvoscreen c(host);
    c.SetAutoSize(false);
    c.SetBounds(0, 0, kWidth, kHeight);
    c.SetBgMode(bmNone);
    c.SetStyle(TShowStyle(style));
    c.SetManual(true);
    TPicture p;
    p.SetBitmap(Gradient(kWidth, kHeight, 99));
    c.SetPicture(&p);
    c.Execute();
    int progress = 0;
    for (auto _ : state) {
        progress = progress % 99 + 1;
        c.SetProgress(progress);  // composes the frame
        c.PaintMessage();         // background and frame into the back buffer
        benchmark::DoNotOptimize(c.BackBuffer().Data());
    }
    c.Stop();
}
BENCHMARK(BM_TransitionFrame)->Arg(5)->Arg(84)->Arg(118)->Unit(benchmark::kMillisecond);

const std::string& BigJpeg() {
    static const std::string path = [] {
        const std::string p = (std::filesystem::temp_directory_path() / "zelvo-bench-6000x4000.jpg").string();
        if (std::filesystem::exists(p)) return p;
        const Bitmap picture = Gradient(6000, 4000, 17);
        std::FILE* f = std::fopen(p.c_str(), "wb");
        jpeg_compress_struct cinfo;
        jpeg_error_mgr jerr;
        cinfo.err = jpeg_std_error(&jerr);
        jpeg_create_compress(&cinfo);
        jpeg_stdio_dest(&cinfo, f);
        cinfo.image_width = 6000;
        cinfo.image_height = 4000;
        cinfo.input_components = 3;
        cinfo.in_color_space = JCS_EXT_BGR;
        jpeg_set_defaults(&cinfo);
        jpeg_set_quality(&cinfo, 90, TRUE);
        jpeg_start_compress(&cinfo, TRUE);
        while (cinfo.next_scanline < cinfo.image_height) {
            JSAMPROW row = const_cast<JSAMPROW>(picture.Row(int(cinfo.next_scanline)));
            jpeg_write_scanlines(&cinfo, &row, 1);
        }
        jpeg_finish_compress(&cinfo);
        jpeg_destroy_compress(&cinfo);
        std::fclose(f);
        return p;
    }();
    return path;
}

void BM_JpegDecodeAlone(benchmark::State& state) {
    const std::string& path = BigJpeg();
    std::vector<std::uint8_t> pixels;
    unsigned outWidth = 0, outHeight = 0;
    for (auto _ : state) {
        std::FILE* f = std::fopen(path.c_str(), "rb");
        jpeg_decompress_struct cinfo;
        jpeg_error_mgr jerr;
        cinfo.err = jpeg_std_error(&jerr);
        jpeg_create_decompress(&cinfo);
        jpeg_stdio_src(&cinfo, f);
        jpeg_read_header(&cinfo, TRUE);
        cinfo.out_color_space = JCS_EXT_BGR;
        cinfo.scale_num = 3;  // 2250 x 1500: the smallest M/8 covering 1619 x 1080
        cinfo.scale_denom = 8;
        jpeg_start_decompress(&cinfo);
        outWidth = cinfo.output_width;
        outHeight = cinfo.output_height;
        pixels.resize(std::size_t(outWidth) * outHeight * 3);
        while (cinfo.output_scanline < cinfo.output_height) {
            JSAMPROW row = pixels.data() + std::size_t(cinfo.output_scanline) * outWidth * 3;
            jpeg_read_scanlines(&cinfo, &row, 1);
        }
        jpeg_finish_decompress(&cinfo);
        jpeg_destroy_decompress(&cinfo);
        std::fclose(f);
        benchmark::DoNotOptimize(pixels.data());
    }
    state.counters["width"] = outWidth;
    state.counters["height"] = outHeight;
}
BENCHMARK(BM_JpegDecodeAlone)->Unit(benchmark::kMillisecond);

void BM_LoadFromFile(benchmark::State& state) {
    const std::string& path = BigJpeg();
    BenchHost host;
    TZelvoscreen c(host);
    c.SetAutoSize(false);
    c.SetBounds(0, 0, kWidth, kHeight);
    c.FitMode = 0;
    for (auto _ : state) {
        c.LoadFromFile(path);
        benchmark::DoNotOptimize(c.Picture().Graphic());
    }
    state.counters["width"] = c.Picture().Width();
    state.counters["height"] = c.Picture().Height();
}
BENCHMARK(BM_LoadFromFile)->Unit(benchmark::kMillisecond);

// Resident set figures of this process, in kB: "VmRSS" now, "VmHWM" peak since the last reset.
long StatusKb(const char* key) {
    std::ifstream in("/proc/self/status");
    std::string line;
    const std::size_t n = std::strlen(key);
    while (std::getline(in, line))
        if (line.compare(0, n, key) == 0 && line[n] == ':') return std::stol(line.substr(n + 1));
    return -1;
}

// Peak resident memory of one load above the resting level, for the first load into a control
// and for a load that replaces a shown picture (PrevPicture and Picture already held).
void BM_LoadPeakMemory(benchmark::State& state) {
    const std::string& path = BigJpeg();
    const bool replacing = state.range(0) != 0;
    double peakMb = 0;
    for (auto _ : state) {
        BenchHost host;
        TZelvoscreen c(host);
        c.SetAutoSize(false);
        c.SetBounds(0, 0, kWidth, kHeight);
        if (replacing) c.LoadFromFile(path);
        const long resting = StatusKb("VmRSS");
        std::ofstream("/proc/self/clear_refs") << "5";  // restart the peak from now
        c.LoadFromFile(path);
        const long peak = StatusKb("VmHWM");
        peakMb = double(peak - resting) / 1024.0;
    }
    state.counters["peak_above_resting_MB"] = peakMb;
}
BENCHMARK(BM_LoadPeakMemory)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
