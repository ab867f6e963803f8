/*
 * Keeps up to three pictures as children of one item and makes at most one of them visible. The
 * setters place pictures through replaceImage, and each state change calls the base class first
 * and then showImages, which reads the state back from it.
 */
#include "engine/SpriteMenuItem.h"

namespace eng {

SpriteMenuItem* SpriteMenuItem::create(Node* normal, Node* selected, Node* disabled, Object* target,
                                       MenuHandler handler) {
    auto* item = new SpriteMenuItem;
    if (!item->initWithImages(normal, selected, disabled, target, handler)) {
        // A failed init leaves the item with its creation reference, which is given back here.
        item->release();
        return nullptr;
    }
    return autoreleased(item);
}

bool SpriteMenuItem::initWithImages(Node* normal, Node* selected, Node* disabled, Object* target,
                                    MenuHandler handler) {
    if (!normal) return false;
    setTarget(target, handler);
    setNormalImage(normal);
    setSelectedImage(selected);
    setDisabledImage(disabled);
    return true;
}

void SpriteMenuItem::replaceImage(Ref<Node>& slot, Node* image) {
    if (slot.get() == image) return;
    if (slot) removeChild(slot.get(), true);
    slot = image;
    if (!image) return;
    // The slot already holds a reference, so leaving the old parent cannot destroy the picture.
    image->removeFromParent(true);
    // The picture's own corner lands on the item's origin, whatever anchor and place it had
    // before.
    image->setAnchorPoint({0, 0});
    image->setPosition(0, 0);
    addChild(image);
    showImages();
}

void SpriteMenuItem::setNormalImage(Node* image) {
    if (!image) return;
    replaceImage(normal_, image);
    setContentSize(image->contentSize());
}

void SpriteMenuItem::setSelectedImage(Node* image) { replaceImage(selectedImage_, image); }

void SpriteMenuItem::setDisabledImage(Node* image) { replaceImage(disabled_, image); }

void SpriteMenuItem::selected() {
    MenuItem::selected();
    showImages();
}

void SpriteMenuItem::unselected() {
    MenuItem::unselected();
    showImages();
}

void SpriteMenuItem::setEnabled(bool enabled) {
    MenuItem::setEnabled(enabled);
    showImages();
}

void SpriteMenuItem::showImages() {
    Node* shown = normal_.get();
    // A disabled item without a disabled picture shows the normal one, even while it is selected.
    if (!isEnabled() && disabled_)
        shown = disabled_.get();
    else if (isEnabled() && isSelected() && selectedImage_)
        shown = selectedImage_.get();
    for (Node* image : {normal_.get(), selectedImage_.get(), disabled_.get()})
        if (image) image->setVisible(image == shown);
}

}  // namespace eng
