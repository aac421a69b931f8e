// One stored pair shown on the entry screen as the record display does it:
// each value into the keypad box, then the lens box's click with its check,
// spherical equivalent and readers detection. Beside it, the baseline writes
// the same eight texts and colours straight into the boxes.
#include "app/forms.h"
#include "bench_support.h"
#include "entry/Frm_Vistrel.h"
#include "entry/screen_colors.h"
#include "options/Frm_GetOptions.h"
#include "platform/known_folders.h"
#include "store/number_forms.h"
#include "store/text_helpers.h"
#include "texts/text_numbers.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <array>

namespace {

struct StoredPair {
    double sphereL, cylinderL, axisL, sphereR, cylinderR, axisR, addL, addR;
};

// Two slots shown in turn, so every box changes text and colour each time.
const StoredPair Pairs[] = {
    { -2.25, -0.75, 90, -1.50, -1.25, 175, 2.50, 2.50 },
    { 1.75, -0.50, 10, 2.00, -0.25, 45, 1.25, 1.00 },
};

// In the order the display fills them, with the texts it puts into the keypad.
struct Shown {
    std::array<QString, 8> texts;
    std::array<TextBox*, 8> boxes;
};

Shown shownOf(Frm_Vistrel& main, const StoredPair& p)
{
    const auto dioptres = [](double v) { return FixLength(formatNumber(v, u"##.00"), 6); };
    const auto degrees = [](double v) { return FixLength(formatNumber(v, u"##0"), 3); };
    return { { dioptres(p.sphereL), dioptres(p.cylinderL), degrees(p.axisL), dioptres(p.sphereR), dioptres(p.cylinderR),
                 degrees(p.axisR), dioptres(p.addL), dioptres(p.addR) },
        { main.Txt_SphereL, main.Txt_CylinderL, main.Txt_AxisL, main.Txt_SphereR, main.Txt_CylinderR, main.Txt_AxisR,
            main.Txt_AddL, main.Txt_AddR } };
}

Frm_Vistrel& screen()
{
    static QTemporaryDir folder;
    static bool ready = false;
    if (!ready) {
        for (auto known : { platform::KnownFolder::MyDocuments, platform::KnownFolder::AllUsersData,
                 platform::KnownFolder::ProgramFiles })
            platform::setKnownFolderOverride(known, folder.path());
        Frm_Vistrel& main = Forms::Vistrel();
        main.LanguageNumber = 1;
        // The spherical equivalents and the readers detection are part of
        // what each click does.
        Frm_GetOptions& options = Forms::GetOptions();
        options.Chk_AddSE->setValue(1);
        options.Chk_AutoReadingDetect->setValue(1);
        main.show();
        ready = true;
    }
    return Forms::Vistrel();
}

void BM_Baseline_WriteBoxes(benchmark::State& state)
{
    Frm_Vistrel& main = screen();
    const Shown shown[] = { shownOf(main, Pairs[0]), shownOf(main, Pairs[1]) };
    int slot = 0;
    for (auto _ : state) {
        const Shown& s = shown[slot ^= 1];
        for (std::size_t i = 0; i < s.boxes.size(); ++i) {
            s.boxes[i]->setText(s.texts[i]);
            setBackColor(s.boxes[i], leadingNumber(s.texts[i]) < 0 ? LightYellow() : LightGrey());
        }
    }
}
BENCHMARK(BM_Baseline_WriteBoxes)->Unit(benchmark::kMicrosecond);

void BM_ShowThroughClickHandlers(benchmark::State& state)
{
    Frm_Vistrel& main = screen();
    const Shown shown[] = { shownOf(main, Pairs[0]), shownOf(main, Pairs[1]) };
    const QString valid = main.Translate(main.LanguageNumber, TextNr::NoErrors);
    int slot = 0;
    int faults = 0;
    for (auto _ : state) {
        const Shown& s = shown[slot ^= 1];
        for (std::size_t i = 0; i < s.boxes.size(); ++i) {
            main.Txt_Value->setText(s.texts[i]);
            emit s.boxes[i]->clicked();
            faults += main.Txt_Status->text() != valid;
        }
    }
    benchmark::DoNotOptimize(faults);
}
BENCHMARK(BM_ShowThroughClickHandlers)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    return runBenchmarksOffscreen(argc, argv);
}
