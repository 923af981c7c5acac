/*
 * Borrows a label from the pool, places it over the cat and chains its animations: a 0.2 s swell,
 * whenGrown, a 0.1 s pause, then a 0.2 s fade that ends with the label's return.
 */
#include "board/floating_grade.h"

#include <string>

#include "battle/cat.h"
#include "core/game_manager.h"
#include "platform/label.h"
#include "ui/object_pool_manager.h"

namespace ww {

void FloatGradeText(Engine& engine, const Cat& cat, int grade,
                    std::function<void(Label&)> whenGrown) {
    Label* text = ObjectPoolManager::Instance->AddUnionText();
    if (!text) return;
    const GameManager& game = *GameManager::Instance;
    text->text = std::to_string(grade);
    const bool known = cat.type >= 0 && cat.type < static_cast<int>(game.board.typeColors.size());
    text->color = known ? game.board.typeColors[cat.type] : Color::White();
    // Read once: the number stays put if the cat moves, and the callbacks below don't touch the
    // cat.
    const Vec2 at = engine.scene.camera.WorldToScreen(cat.WorldPosition());
    text->localPosition = {at.x, at.y, 0};
    engine.animations.Scale(*text, 1.5f, 0.2f).OnComplete([&engine, text, whenGrown] {
        if (whenGrown) whenGrown(*text);
        engine.animations.Fade(*text, 0, 0.2f).SetDelay(0.1f).OnComplete([text] {
            const GameManager& game = *GameManager::Instance;
            // Undoes the fade and the swell before the label goes back for reuse.
            text->color = Color::White();
            text->localScale = game.board.smallVector.XY();
            ObjectPoolManager::Instance->Despawn(text);
        });
    });
}

}  // namespace ww
