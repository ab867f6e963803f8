// A label of TrueType text, sized by measuring the text.
#pragma once

#include <string>

#include "engine/Node.h"

namespace eng {

/// Text in a font at a size; "\n" breaks lines; anchor (0.5, 0.5); its content size is the text's extent.
class TextLabel : public Node {
public:
    TextLabel();

    /// An autoreleased label of the text in the font at the size.
    static TextLabel* create(const std::string& text, const std::string& fontName, float fontSize);
    /// Initialises in place and measures.
    void initWithText(const std::string& text, const std::string& fontName, float fontSize);

    /// Changes the text and measures it again.
    void setString(const std::string& text);
    const std::string& string() const { return text_; }
    const std::string& fontName() const { return fontName_; }
    float fontSize() const { return fontSize_; }

private:
    void measure();

    std::string text_;
    std::string fontName_;
    float fontSize_ = 0;
};

}  // namespace eng
