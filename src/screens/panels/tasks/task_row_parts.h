#pragma once

#include <string>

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

}  // namespace TaskRowParts

}  // namespace lk
