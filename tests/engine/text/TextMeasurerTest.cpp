#include <gtest/gtest.h>

#include "engine/backends/sdl/FontMeasurer.h"
#include "engine/text/ApproximateMeasurer.h"
#include "engine/text/TextLayout.h"

namespace {

// The engine measures through whichever measurer a backend installed; with none, through the
// approximate metric, which still keeps marks without width and grows with the size.
TEST(TextMeasurerTest, WithoutAnInstalledMeasurerTheApproximateMetricMeasures) {
    engine::TextMeasurer::Use(nullptr);
    EXPECT_EQ(&engine::TextMeasurer::Current(), &engine::ApproximateMeasurer::Instance());
    float plain = engine::MeasureWidth("Homeward", 20);
    EXPECT_GT(plain, 0.0f);
    EXPECT_FLOAT_EQ(engine::MeasureWidth("Homeward", 40), 2.0f * plain);
    EXPECT_FLOAT_EQ(engine::MeasureWidth("e\u0301", 20), engine::MeasureWidth("e", 20));
    EXPECT_GT(engine::MeasureWidth("WWW", 20), engine::MeasureWidth("iii", 20));
    EXPECT_GT(engine::LineHeight(20), 0.0f);

    engine::TextMeasurer::Use(&engine::FontMeasurer::Instance());
    EXPECT_EQ(&engine::TextMeasurer::Current(), &engine::FontMeasurer::Instance());
    EXPECT_NE(engine::MeasureWidth("Homeward", 20), plain) << "the real font measures otherwise";
}

}  // namespace
