// The SVG text, as the code pane holds it.
#include "window/tmainform.h"

#include "window/svg_code_pane.h"

std::string TMainForm::SvgTextCrLf() const
{
    return CodeAndPreview->SvgTextCrLf();
}

bool TMainForm::IsLoadingText() const
{
    return CodeAndPreview->IsLoadingText();
}

void TMainForm::ShowSvgText(const std::string& crLfText)
{
    CodeAndPreview->ShowSvgText(crLfText);
}
