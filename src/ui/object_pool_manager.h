// Hands out ready copies of the game's pooled templates by name and takes them back: the cat
// of every card ("0" to "23"), the grade label over a cat, the floating merge label and the
// merge effect. A template's pool is made the first time it is asked for.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine.h"

namespace ww {

class Cat;
class FadeText;
class Label;
class Layer;

class ObjectPoolManager {
public:
    static ObjectPoolManager* Instance;

    // Copies of a cat start from the values of its card's entry in `catTemplates`, which
    // holds one cat per card in card order and must outlive this manager.
    ObjectPoolManager(Engine& engine, const std::vector<std::unique_ptr<Cat>>& catTemplates);
    ~ObjectPoolManager();
    ObjectPoolManager(const ObjectPoolManager&) = delete;
    ObjectPoolManager& operator=(const ObjectPoolManager&) = delete;

    // A shown copy of the template named by the file name in `path` ("Prefab/3" and "3" name
    // the same one), or null when there is no such template.
    Node* AddObj(std::string_view path);
    // A grade label under canvas150; a floating merge label under canvas250.
    Node* AddGradeText();
    Label* AddUnionText();
    // A floating damage number under canvas250 over the world point `target` + offSet, in
    // the colour of element `type` (0 plain); null when every copy is busy.
    FadeText* AddFadeText(const std::string& str, Vec3 target, int type);
    // Gives a copy back; nothing happens for null.
    void Despawn(Node* obj);

    // Writes the number into a grade label.
    static void SetGradeNumber(Node& gradeText, int grade);

    // The layers that grade and merge labels live on: the normal one and the one above it
    // for lifted cats. Both stay under the panels.
    Layer* canvas150 = nullptr;
    Layer* canvas250 = nullptr;
    // Where a damage number starts, from its enemy, in world units.
    Vec3 offSet{0, 0.35f, 0};

private:
    void RegisterTemplates(const std::vector<std::unique_ptr<Cat>>& catTemplates);

    Engine& engine_;
};

}  // namespace ww
