/*
 * Holds the player's active boosts, at most one per type, and combines or splits them by the rules
 * of BuffConfigMgr. A new boost goes through AddBuffWithMerge, which ends expired relatives, then
 * either extends a related boost already held or merges the newcomer with others and stores the
 * result. Refresh ends boosts whose time has run out, and ending one can bring back permanent
 * boosts. Changes to the map mark the document for saving, and starts and ends are raised as
 * events.
 */
#include "rules/services/buff_svr.h"

#include <vector>

#include "foundation/util/date_util.h"
#include "rules/events/buff_event_holder.h"
#include "rules/records/config/buff_config_mgr.h"
#include "rules/records/config/prop_config.h"
#include "rules/records/model/prop_data.h"
#include "rules/records/service/svr_document.h"
#include "rules/records/service/svr_save_path_config.h"

namespace lk {
namespace {

constexpr std::int64_t PERMANENT = -1;

// Permanent boosts are tested first because their validity of -1 is a marker and not a duration.
bool IsExpiredTimed(const BuffData& buff) {
  return buff.validityTimeMs != PERMANENT && buff.RestTimeMs(DateUtil::GetCurMillisecond()) <= 0;
}

}  // namespace

void BuffSvr::RealInit() { data = LoadSvrDocument<BuffTotalData>(SvrSavePathConfig::BUFF).value_or(BuffTotalData{}); }

bool BuffSvr::CollectDocuments(DocumentBatch& batch) { return AddSvrDocument(batch, SvrSavePathConfig::BUFF, data); }

BuffData BuffSvr::CreateBuffData(PropTypeEnum type, std::int64_t validityTimeMs) const {
  BuffData buff;
  buff.type = type;
  buff.effectiveStartTimeMs = DateUtil::GetCurMillisecond();
  buff.validityTimeMs = validityTimeMs;
  return buff;
}

void BuffSvr::CreateBuffByProp(const PropData* propData) {
  if (propData == nullptr) {
    return;
  }
  const PropConfig* row = propData->config();
  if (row == nullptr) {
    return;
  }
  AddBuffWithMerge(CreateBuffData(row->type, row->validityTimeMs));
}

const BuffData* BuffSvr::Held(PropTypeEnum type) const {
  const auto it = data.buffMap.find(type);
  return it != data.buffMap.end() ? &it->second : nullptr;
}

// The type itself is preferred; failing that, a held boost that this type can merge into stands in
// for it.
const BuffData* BuffSvr::FindFamily(PropTypeEnum type) const {
  if (const BuffData* held = Held(type)) {
    return held;
  }
  for (const BuffMergeConfig& rule : BuffConfigMgr::INSTANCE->CheckCanMerge(type)) {
    if (const BuffData* held = Held(rule.mergeType)) {
      return held;
    }
  }
  return nullptr;
}

void BuffSvr::EndExpiredRelatives(PropTypeEnum type) {
  // Outside the home scene nothing expires boosts, so a boost that ran out while the game was closed may still be
  // held. A newcomer must not extend it or merge with it and lose its own time: end it first.
  std::vector<PropTypeEnum> related = {type};
  for (const BuffMergeConfig& rule : BuffConfigMgr::INSTANCE->CheckCanMerge(type)) {
    related.push_back(rule.mergeType);
    related.insert(related.end(), rule.mergeList.begin(), rule.mergeList.end());
  }
  for (PropTypeEnum kind : related) {
    // Looked up afresh for each kind, because ending one boost can add or remove others. A kind
    // listed twice does no harm.
    const BuffData* held = Held(kind);
    if (held != nullptr && IsExpiredTimed(*held)) {
      RemoveBuffWithBreak(*held);
    }
  }
}

void BuffSvr::AddBuffWithMerge(BuffData buffData) {
  EndExpiredRelatives(buffData.type);
  if (const BuffData* found = FindFamily(buffData.type)) {
    // Nothing changes when the newcomer brings no positive time, which includes a permanent one,
    // or when the held boost is already permanent.
    if (buffData.validityTimeMs <= 0 || found->validityTimeMs == PERMANENT) {
      return;
    }
    // Time is added to the boost found, which may be of the merged type: 60000 ms of validity plus
    // 30000 gives 90000, counted from the unchanged start time. No start event is raised.
    data.buffMap[found->type].validityTimeMs += buffData.validityTimeMs;
    MarkSave();
    return;
  }
  AddBuff(TryMergeBuff(buffData));
}

// The first rule whose other parts are all held wins. The parts are removed here, but the merged
// boost is only returned, so the caller must store it; with no matching rule the newcomer comes
// back unchanged.
BuffData BuffSvr::TryMergeBuff(const BuffData& buffData) {
  for (const BuffMergeConfig& rule : BuffConfigMgr::INSTANCE->CheckCanMerge(buffData.type)) {
    bool applies = true;
    for (PropTypeEnum kind : rule.mergeList) {
      if (kind != buffData.type && Held(kind) == nullptr) {
        applies = false;
        break;
      }
    }
    if (!applies) {
      continue;
    }
    // The parts are copied before removal, since RemoveBuff erases the map entries that Held
    // points to.
    std::vector<BuffData> parts = {buffData};
    for (PropTypeEnum kind : rule.mergeList) {
      if (kind != buffData.type) {
        parts.push_back(*Held(kind));
      }
    }
    for (const BuffData& part : parts) {
      RemoveBuff(part);
    }
    // The timed part with the smallest validity (the later one on a tie); the last part when all are permanent.
    const BuffData* detail = &parts.front();
    // With validities of -1, 60000 and 30000 the choice moves from the first to the second and
    // ends at 30000.
    for (std::size_t i = 1; i < parts.size(); ++i) {
      const BuffData& later = parts[i];
      if (detail->validityTimeMs == PERMANENT ||
          (later.validityTimeMs != PERMANENT && later.validityTimeMs <= detail->validityTimeMs)) {
        detail = &later;
      }
    }
    // The merged boost starts now, so it receives the chosen part's remaining time and not its
    // full validity.
    return CreateBuffData(rule.mergeType, detail->RestTimeMs(DateUtil::GetCurMillisecond()));
  }
  return buffData;
}

void BuffSvr::AddBuff(const BuffData& buffData) {
  data.buffMap[buffData.type] = buffData;
  const BuffData stored = buffData;
  MarkSave();
  BuffEventHolder::ON_BUFF_START.Raise(stored);
}

void BuffSvr::RemoveBuff(const BuffData& buffData) {
  const BuffData removed = buffData;  // the argument may live in the map
  data.buffMap.erase(removed.type);
  MarkSave();
  BuffEventHolder::ON_BUFF_END.Raise(removed);
}

void BuffSvr::RemoveBuffWithBreak(const BuffData& buffData) {
  const BuffData ended = buffData;
  const std::vector<PropTypeEnum> kinds =
      BuffConfigMgr::INSTANCE->TryBreakBuff(ended.type).value_or(std::vector<PropTypeEnum>{});
  // The ended boost must leave the map before its parts are added. Otherwise FindFamily could
  // still find it as their merged form, and the permanent parts would be dropped.
  RemoveBuff(ended);
  for (PropTypeEnum kind : kinds) {
    AddBuffWithMerge(CreateBuffData(kind, PERMANENT));
  }
}

void BuffSvr::Refresh(int /*ms*/) {
  IterateBuffList([this](const BuffData& buff) {
    if (buff.validityTimeMs == PERMANENT) {
      return;
    }
    // The snapshot entry may be stale, because ending an earlier boost can remove or replace this
    // one; the decision rests on what is held now.
    const BuffData* held = Held(buff.type);
    if (held != nullptr && held->RestTimeMs(DateUtil::GetCurMillisecond()) <= 0) {
      RemoveBuffWithBreak(*held);
    }
  });
}

void BuffSvr::IterateBuffList(const std::function<void(const BuffData&)>& action) const {
  if (data.buffMap.empty()) {
    return;
  }
  // Iterating over a copy lets the action add or remove boosts. Those added meanwhile are not
  // visited in this pass.
  std::vector<BuffData> snapshot;
  snapshot.reserve(data.buffMap.size());
  for (const auto& [type, buff] : data.buffMap) {
    snapshot.push_back(buff);
  }
  for (const BuffData& buff : snapshot) {
    action(buff);
  }
}

bool BuffSvr::CheckHadBuff(PropTypeEnum type) const { return Held(type) != nullptr; }

std::int64_t BuffSvr::GetBuffRestTime(PropTypeEnum type) const {
  const BuffData* held = Held(type);
  return held != nullptr ? held->RestTimeMs(DateUtil::GetCurMillisecond()) : 0;
}

int BuffSvr::GetCurSettleMultiple() const {
  // Multiples do not stack: holding both treble and double earnings gives 3, not 6, so the larger
  // one is tested first.
  if (CheckHadBuff(PropTypeEnum::TREBLE_EARN)) {
    return 3;
  }
  if (CheckHadBuff(PropTypeEnum::DOUBLE_EARN) || CheckHadBuff(PropTypeEnum::PERMANENT_DOUBLE_EARN)) {
    return 2;
  }
  return 1;
}

bool BuffSvr::GetIsAutoHarvest() const {
  return CheckHadBuff(PropTypeEnum::AUTO_HARVEST) || CheckHadBuff(PropTypeEnum::PERMANENT_AUTO_HARVEST);
}

}  // namespace lk
