/*
 * Flattens the drawn objects into a list of self-contained items that a renderer can go through
 * from first to last. The canvas system supplies the objects back to front, and each enabled
 * image, label or particle effect on them appends its items in component order. Position in the
 * list is therefore the only record of what covers what. A label that belongs to the focused input
 * field may change colour and be followed by a caret.
 */
#include "engine/canvas/DrawList.h"

#include <algorithm>

#include "engine/canvas/CanvasSystem.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/InputFieldBase.h"
#include "engine/canvas/ParticleEffect.h"

namespace engine {

namespace {

// Fills the fields common to the item kinds. The four corners are transformed one by one, so they
// stay right under rotation, where a transformed min and max would not be enough.
DrawItem ItemAt(DrawKind kind, const GameObject& object, Affine transform, Rect rect) {
    DrawItem item;
    item.kind = kind;
    item.objectName = object.name();
    item.transform = transform;
    item.rect = rect;
    item.corners[0] = transform.Apply({rect.xMin, rect.yMin});
    item.corners[1] = transform.Apply({rect.xMin, rect.yMax()});
    item.corners[2] = transform.Apply({rect.xMax(), rect.yMax()});
    item.corners[3] = transform.Apply({rect.xMax(), rect.yMin});
    return item;
}

DrawItem ImageItem(const Image& image) {
    const RectTransform& rect = image.rectTransform();
    DrawItem item = ItemAt(DrawKind::Image, image.gameObject(), rect.LocalToWorld(), rect.rect());
    item.color = image.drawColor();
    item.sprite = image.sprite.name();
    item.spriteSize = image.sprite.nativeSize();
    item.preserveAspect = image.preserveAspect;
    return item;
}

DrawItem LabelItem(const LabelBase& label) {
    const RectTransform& rect = label.rectTransform();
    Rect area = rect.rect();
    DrawItem item = ItemAt(DrawKind::Label, label.gameObject(), rect.LocalToWorld(), area);
    item.color = label.drawColor();
    item.fontSize = label.shownFontSize();
    item.fontStyle = label.fontStyle;
    item.alignment = label.alignment;
    item.lineHeight = label.lineHeight();

    const auto& lines = label.lines();
    for (size_t i = 0; i < lines.size(); ++i) {
        DrawTextLine line;
        line.topLeft = label.LineTopLeft(i);
        // A line is dropped when its bottom edge falls below the area, with 0.01 units of
        // tolerance for rounding. With yMin -50 and line height 20, a line starting at -20 ends at
        // -40 and stays; one starting at -40 ends at -60 and stops the loop, leaving out the lines
        // after it too.
        if (label.overflow == VerticalOverflow::Truncate &&
            line.topLeft.y - item.lineHeight < area.yMin - 0.01f) {
            break;
        }
        line.text = lines[i].shown;
        line.width = lines[i].width;
        line.runs = lines[i].runs;
        item.lines.push_back(std::move(line));
    }
    return item;
}

// The focused field's caret, drawn over its text.
DrawItem CaretItem(const InputFieldBase& field, const LabelBase& label, Color color) {
    const RectTransform& rect = label.rectTransform();
    DrawItem item =
        ItemAt(DrawKind::Image, label.gameObject(), rect.LocalToWorld(), field.caretRect());
    item.color = color;
    return item;
}

void AddLabel(const LabelBase& label, std::vector<DrawItem>& items) {
    items.push_back(LabelItem(label));
    InputFieldBase* field = CanvasSystem::Get().focused();
    if (field == nullptr || field->textComponent.get() != &label) {
        return;
    }
    DrawItem& text = items.back();
    if (field->showsLimitSign()) {
        // The sign's colour replaces the label's, but its alpha is multiplied by the drawn alpha,
        // so a half-faded label shows a half-faded sign.
        text.color = {field->limitSignColor.r, field->limitSignColor.g, field->limitSignColor.b,
                      field->limitSignColor.a * text.color.a};
    }
    if (field->caretVisible()) {
        // The colour is passed by value and the caret is built before the list grows, which may
        // invalidate the reference text. Do not use text after this push.
        items.push_back(CaretItem(*field, label, text.color));
    }
}

void AddParticles(const ParticleEffect& effect, std::vector<DrawItem>& items) {
    Affine toWorld = effect.transform().LocalToWorld();
    float half = effect.particleSize * 0.5f;
    // Centred on the particle's position: size 10 spans -5 to 5 on both axes.
    Rect square{-half, -half, effect.particleSize, effect.particleSize};
    for (const auto& particle : effect.particles()) {
        // Particle positions are local to the effect, so moving, turning or scaling its object
        // carries along the particles already there.
        Affine at = toWorld * Affine::Trs(particle.localPosition, 0.0f, {1.0f, 1.0f});
        DrawItem item = ItemAt(DrawKind::Particle, effect.gameObject(), at, square);
        item.color = effect.color;
        item.color.a *= particle.alpha;
        item.sprite = effect.sprite.name();
        item.spriteSize = effect.sprite.nativeSize();
        items.push_back(std::move(item));
    }
}

}  // namespace

std::vector<DrawItem> CollectDrawList() {
    std::vector<DrawItem> items;
    CanvasSystem::Get().ForEachDrawnObject([&](GameObject& object) {
        for (const auto& component : object.components()) {
            // A component marked destroyed can still be in the object's list, so it is filtered
            // out here.
            if (component->IsDestroyed() || !component->enabled()) {
                continue;
            }
            if (auto* image = dynamic_cast<const Image*>(component.get())) {
                items.push_back(ImageItem(*image));
            } else if (auto* label = dynamic_cast<const LabelBase*>(component.get())) {
                AddLabel(*label, items);
            } else if (auto* effect = dynamic_cast<const ParticleEffect*>(component.get())) {
                AddParticles(*effect, items);
            }
        }
    });
    return items;
}

}  // namespace engine
