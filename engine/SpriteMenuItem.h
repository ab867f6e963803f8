// A menu item drawn by pictures: normal, selected and disabled.
#pragma once

#include "engine/MenuItem.h"
#include "engine/Ref.h"

namespace eng {

/// Shows its normal picture, or the selected or disabled one when it has it and is in that state.
class SpriteMenuItem : public MenuItem {
public:
    /// An autoreleased item on the pictures (selected and disabled may be null); null without a normal picture.
    static SpriteMenuItem* create(Node* normal, Node* selected, Node* disabled, Object* target, MenuHandler handler);

    /// Initialises in place: the pictures become children, the size is the normal one's. False without a normal picture.
    bool initWithImages(Node* normal, Node* selected, Node* disabled, Object* target, MenuHandler handler);

    Node* normalImage() const { return normal_.get(); }
    Node* selectedImage() const { return selectedImage_.get(); }
    Node* disabledImage() const { return disabled_.get(); }
    /// Replaces the normal picture (null is ignored); the content size follows it.
    void setNormalImage(Node* image);
    /// Replaces the selected picture (null removes it).
    void setSelectedImage(Node* image);
    /// Replaces the disabled picture (null removes it).
    void setDisabledImage(Node* image);

    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;

private:
    void replaceImage(Ref<Node>& slot, Node* image);
    void showImages();

    Ref<Node> normal_, selectedImage_, disabled_;
};

}  // namespace eng
