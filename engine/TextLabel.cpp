/*
 * Keeps a text with its font and works out the content size through the shared TextMetrics
 * whenever the text is set.
 */
#include "engine/TextLabel.h"

#include "engine/TextMetrics.h"

namespace eng {

TextLabel::TextLabel() { setAnchorPoint({0.5f, 0.5f}); }

TextLabel* TextLabel::create(const std::string& text, const std::string& fontName, float fontSize) {
    auto* label = new TextLabel;
    label->initWithText(text, fontName, fontSize);
    return autoreleased(label);
}

void TextLabel::initWithText(const std::string& text, const std::string& fontName, float fontSize) {
    text_ = text;
    fontName_ = fontName;
    fontSize_ = fontSize;
    measure();
}

void TextLabel::setString(const std::string& text) {
    text_ = text;
    measure();
}

// Reads the text, font name and size from the fields, so callers store them first. Changing the
// shared metrics does not resize a label until it is measured again.
void TextLabel::measure() { setContentSize(measureText(TextMetrics::shared(), fontName_, fontSize_, text_)); }

}  // namespace eng
