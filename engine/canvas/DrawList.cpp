#include "engine/canvas/DrawList.h"

#include <algorithm>

#include "engine/canvas/CanvasSystem.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/ParticleEffect.h"

namespace engine {

namespace {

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
    float total = item.lineHeight * static_cast<float>(lines.size());
    float top = area.yMax() - (area.height - total) * VerticalFractionFromTop(label.alignment);
    for (size_t i = 0; i < lines.size(); ++i) {
        float lineTop = top - item.lineHeight * static_cast<float>(i);
        if (label.overflow == VerticalOverflow::Truncate &&
            lineTop - item.lineHeight < area.yMin - 0.01f) {
            break;
        }
        DrawTextLine line;
        line.text = lines[i].shown;
        line.width = lines[i].width;
        line.topLeft = {area.xMin + (area.width - line.width) * HorizontalFraction(label.alignment),
                        lineTop};
        line.runs = lines[i].runs;
        item.lines.push_back(std::move(line));
    }
    return item;
}

void AddParticles(const ParticleEffect& effect, std::vector<DrawItem>& items) {
    Affine toWorld = effect.transform().LocalToWorld();
    float half = effect.particleSize * 0.5f;
    Rect square{-half, -half, effect.particleSize, effect.particleSize};
    for (const auto& particle : effect.particles()) {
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
            if (component->IsDestroyed() || !component->enabled()) {
                continue;
            }
            if (auto* image = dynamic_cast<const Image*>(component.get())) {
                items.push_back(ImageItem(*image));
            } else if (auto* label = dynamic_cast<const LabelBase*>(component.get())) {
                items.push_back(LabelItem(*label));
            } else if (auto* effect = dynamic_cast<const ParticleEffect*>(component.get())) {
                AddParticles(*effect, items);
            }
        }
    });
    return items;
}

}  // namespace engine
