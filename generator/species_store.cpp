// Species store: lookups over the library and the queue, and the queue itself.
#include "generator/species_store.h"

queuedSpecies::queuedSpecies(const molecule& m) : species(m), formula(m.info.getFormula()) {}

void speciesQueue::push(const queuedSpecies& item) {
  byFormula_[item.formula].push_back(front_ + static_cast<std::int64_t>(items_.size()));
  items_.push_back(item);
}

int speciesQueue::popFront(molecule& out) {
  if (items_.empty()) return -1;
  out = items_.front().species;
  auto found = byFormula_.find(items_.front().formula);
  // The front item has the smallest sequence number of its formula.
  if (found != byFormula_.end()) {
    found->second.pop_front();
    if (found->second.empty()) byFormula_.erase(found);
  }
  items_.pop_front();
  ++front_;
  return 0;
}

int speciesQueue::find(const molecInfo& structure) const {
  auto found = byFormula_.find(structure.getFormula());
  if (found == byFormula_.end()) return npos;
  for (std::int64_t sequence : found->second) {
    int position = static_cast<int>(sequence - front_);
    if (items_[position].species.info.isSame(structure)) return position;
  }
  return npos;
}

void speciesQueue::clear() {
  items_.clear();
  byFormula_.clear();
  front_ = 0;
}

void speciesStore::reset() {
  names.clear();
  library.clear();
  queue.clear();
}

int speciesStore::lookupStatus(const molecule& m, std::string& name) const {
  return findName(m.info, name);
}

int speciesStore::findName(const molecInfo& structure, std::string& name) const {
  int position = library.findByStructure(structure);
  if (position != speciesLibrary::npos) {
    name = library.at(position).name;
    return library.at(position).rxnFlag != 0 ? statusLibRxn : statusLibNoRxn;
  }
  position = queue.find(structure);
  if (position != speciesQueue::npos) {
    name = queue.at(position).species.name;
    return statusQueued;
  }
  return statusNew;
}
