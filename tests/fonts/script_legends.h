#pragma once

// Legends whose title and a label are in one script or several, fitted,
// wrapped or both, and where their ink lies once a reader has drawn them:
// shared by the tests that draw with librsvg and with Qt Svg.

#include <cstdio>
#include <functional>
#include <string>

#include "../legend/typed_form.h"
#include "legend/drawing/legend_build.h"
#include "legend/drawing/svg_text.h"
#include "legend/legend_form.h"

namespace legend::testing {

struct ScriptText {
    const char* script;
    const char* text;
};

inline constexpr ScriptText kScriptTexts[] = {
    {"Chinese", "\u5404\u7701\u4EBA\u53E3\u5BC6\u5EA6\uFF082020\u5E74\uFF09\u5404\u7701\u4EBA\u53E3\u5BC6\u5EA6"
                "\uFF082020\u5E74\uFF09\u5404\u7701\u4EBA\u53E3\u5BC6\u5EA6"},
    {"Japanese", "\u90FD\u9053\u5E9C\u770C\u5225\u306E\u4EBA\u53E3\u5BC6\u5EA6\uFF082020\u5E74\u56FD\u52E2\u8ABF"
                 "\u67FB\uFF09\u3001\u5E02\u533A\u753A\u6751\u5225\u306E\u9762\u7A4D"},
    {"Korean", "\uC2DC\uAD70\uAD6C\uBCC4 \uC778\uAD6C \uBC00\uB3C4 (2020\uB144 \uC778\uAD6C\uC8FC\uD0DD"
               "\uCD1D\uC870\uC0AC)"},
    {"Greek", "\u03A0\u03C5\u03BA\u03BD\u03CC\u03C4\u03B7\u03C4\u03B1 \u03C0\u03BB\u03B7\u03B8\u03C5\u03C3\u03BC"
              "\u03BF\u03CD \u03C4\u03C9\u03BD \u03B4\u03AE\u03BC\u03C9\u03BD, \u03B1\u03C0\u03BF\u03B3\u03C1"
              "\u03B1\u03C6\u03AE 2021"},
    {"Cyrillic", "\u041F\u043B\u043E\u0442\u043D\u043E\u0441\u0442\u044C \u043D\u0430\u0441\u0435\u043B\u0435"
                 "\u043D\u0438\u044F \u043C\u0443\u043D\u0438\u0446\u0438\u043F\u0430\u043B\u044C\u043D\u044B"
                 "\u0445 \u043E\u0431\u0440\u0430\u0437\u043E\u0432\u0430\u043D\u0438\u0439"},
    {"Arabic", "\u0643\u062B\u0627\u0641\u0629 \u0627\u0644\u0633\u0643\u0627\u0646 \u0641\u064A \u0627\u0644"
               "\u0628\u0644\u062F\u064A\u0627\u062A \u062D\u0633\u0628 \u0627\u0644\u062A\u0639\u062F\u0627"
               "\u062F 2021"},
    {"Hebrew", "\u05E6\u05E4\u05D9\u05E4\u05D5\u05EA \u05D4\u05D0\u05D5\u05DB\u05DC\u05D5\u05E1\u05D9\u05D9"
               "\u05D4 \u05D1\u05E8\u05E9\u05D5\u05D9\u05D5\u05EA \u05D4\u05DE\u05E7\u05D5\u05DE\u05D9\u05D5"
               "\u05EA 2021"},
    {"Devanagari", "\u0928\u0917\u0930\u092A\u093E\u0932\u093F\u0915\u093E\u0913\u0902 \u092E\u0947\u0902 "
                   "\u091C\u0928\u0938\u0902\u0916\u094D\u092F\u093E \u0918\u0928\u0924\u094D\u0935 2021"},
    {"Thai", "\u0E04\u0E27\u0E32\u0E21\u0E2B\u0E19\u0E32\u0E41\u0E19\u0E48\u0E19\u0E02\u0E2D\u0E07\u0E1B\u0E23"
             "\u0E30\u0E0A\u0E32\u0E01\u0E23\u0E43\u0E19\u0E40\u0E02\u0E15\u0E40\u0E17\u0E28\u0E1A\u0E32\u0E25 2564"},
    {"mixed", "Bev\u00F6lkerungsdichte der Gemeinden \u2013 \u4EBA\u53E3\u5BC6\u5EA6 \u2013 \u043F\u043B\u043E"
              "\u0442\u043D\u043E\u0441\u0442\u044C \u043D\u0430\u0441\u0435\u043B\u0435\u043D\u0438\u044F"},
};

struct TextLayout {
    const char* name;
    bool fit, wrap;
};

inline constexpr TextLayout kTextLayouts[] = {{"fit", true, false}, {"wrap 160", false, true}, {"fit and wrap", true, true}};

// The legend with the text as its title and as the second category's label.
inline std::string ScriptLegend(const char* text, const TextLayout& layout, TextMeasure& measure)
{
    LegendForm form = StartForm();
    form.Text(Field::EditLegendaTitel) = text;
    form.grid.SetCell(CategoryGrid::kLabel, 2, text);
    form.Text(Field::FitWidth) = layout.fit ? "yes" : "no";
    form.Text(Field::Wrap) = layout.wrap ? "yes" : "no";
    LegendParameters parameters;
    SvgText svg;
    const BuildOutcome outcome = BuildLegend(Typed(form), parameters, svg, measure);
    return outcome.error ? std::string() : svg.Text();
}

// Space a reader draws beyond the frame's right edge, in points.
inline constexpr int kBeyond = 300;

// The legend on a canvas kBeyond points wider than its frame, so that what
// runs out of the frame is drawn; its frame's width in `frame`.
inline std::string OnWideCanvas(const std::string& svg, int& frame)
{
    int height = 0;
    const size_t at = svg.find("<svg ");
    const size_t end = svg.find('>', at);
    if (at == std::string::npos || std::sscanf(svg.c_str() + svg.find("width=\"", at), "width=\"%dpt\" height=\"%dpt\"",
                                               &frame, &height) != 2)
        return {};
    const std::string wide = std::to_string(frame + kBeyond), high = std::to_string(height);
    return svg.substr(0, at) + "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"" + wide +
           "pt\" height=\"" + high + "pt\" viewBox=\"0 0 " + wide + " " + high + "\">" + svg.substr(end + 1);
}

// The rightmost column with ink, skipping the frame's own right edge at
// `frame`; `dark(x, y)` says whether a pixel (a point at 72 dpi) is ink.
inline int LastInkColumn(int width, int height, int frame, const std::function<bool(int, int)>& dark)
{
    for (int x = width - 1; x >= 0; --x) {
        if (x >= frame - 2 && x <= frame + 1)
            continue;
        for (int y = 2; y < height - 2; ++y)
            if (dark(x, y))
                return x;
    }
    return -1;
}

}  // namespace legend::testing
