#pragma once

#include <functional>
#include <string>

#include <glm/vec2.hpp>

namespace lk {

class Image;
class Node;
struct ItemConfig;
struct TaskConfig;
struct BranchAchievementConfig;

// What the rows of the task pages share: the reward's picture, the progress fill and the task icons.
namespace TaskRowParts {

// The coin picture for a coin reward, the diamond picture for diamonds; empty for anything else (the template's
// icon stays).
std::string RewardIcon(const ItemConfig& reward);
// Shows a reward's picture where it has one.
void ShowRewardIcon(Image& icon, const ItemConfig& reward);
// Stretches the fill over the share `ratio` of the bar's width (never beyond it), keeping its height.
void SetProgress(Node& fill, const Node& barBg, float ratio);
// The picture of a main task; empty keeps the template's icon. A dish goal about any dish has no dish row.
std::string MainTaskIcon(const TaskConfig& task);
// The picture of a side goal; empty keeps the template's icon.
std::string SideTaskIcon(const BranchAchievementConfig& row);
// Sends diamonds already granted flying to the bar; the bar counts them up when they land, at once when there is
// no flight to show. `complete` (may be empty) runs at the landing.
void FlyDiamonds(int number, glm::vec2 from, std::function<void()> complete);
// Sends one icon of any other reward flying to its place in the bar, with the settling sound.
void FlyItem(const ItemConfig& reward, glm::vec2 from);

}  // namespace TaskRowParts

}  // namespace lk
