/*
 * Gives the achievement rules read access to their configuration. Init loads three tables and
 * builds an index over the tasks; the getters then hand out pointers or references into those
 * tables, never copies, so callers must not keep them across another Init. Callers test the
 * pointers for null to detect an unknown id.
 */
#pragma once

#include <map>
#include <vector>

#include "engine/core/single_instance.h"
#include "rules/records/config/config_table.h"
#include "rules/services/achievement_config.h"

namespace lk {

// The main achievements (in chain order), their tasks by id, and the branch chains. Look-ups walk in file order.
class AchievementConfigMgr : public ConfigMgrBase, public SingleInstance<AchievementConfigMgr> {
 public:
  using SingleInstance<AchievementConfigMgr>::INSTANCE;
  AchievementConfigMgr() : ConfigMgrBase(ConfigMgrKind::ACHIEVEMENT) {}
  void Init() override;

  const MainAchievementConfig* GetDefaultAchievementConfig() const;
  const MainAchievementConfig* GetLastAchievementConfig() const;
  const MainAchievementConfig* GetMainAchievementConfig(int achievementId) const;
  bool IsMainAchievement(int achievementId) const { return GetMainAchievementConfig(achievementId) != nullptr; }
  const std::vector<MainAchievementConfig>& GetAllMainAchievement() const { return mainAchievementConfigList.Rows(); }
  const TaskConfig* GetTaskConfig(int taskId) const;
  const BranchAchievementConfig* GetBranchAchievementConfig(int achievementId) const;
  const std::vector<std::vector<BranchAchievementConfig>>& GetAllBranchAchievementConfig() const {
    return branchAchievementConfigSquareList.Rows();
  }

 private:
  ConfigTable<MainAchievementConfig> mainAchievementConfigList;
  ConfigTable<TaskConfig> taskConfigList;
  // Borrowed pointers into taskConfigList, which owns the rows; the two must be refreshed
  // together, as Init does.
  std::map<int, const TaskConfig*> taskConfigDict;
  ConfigTable<std::vector<BranchAchievementConfig>> branchAchievementConfigSquareList;
};

}  // namespace lk
