// The species state of one generation run: the name registry, the molecule
// library and the first-in-first-out queue of species still to process.
#ifndef BRALO_GENERATOR_SPECIES_STORE_H
#define BRALO_GENERATOR_SPECIES_STORE_H

#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "core/molecule.h"
#include "generator/name_control.h"
#include "generator/species_library.h"

/// Lookup status of a structure in the store.
enum speciesStatus {
  statusNew = 0,       ///< found nowhere
  statusQueued = 1,    ///< waiting in the species queue
  statusLibNoRxn = 2,  ///< in the library, reactions not present
  statusLibRxn = 3     ///< in the library with its reactions
};

/// One species waiting for its reactions.
class queuedSpecies {
 public:
  molecule species;
  std::string formula;

  explicit queuedSpecies(const molecule& m);
};

/// Species queue used strictly first in, first out.
///
/// Structure searches go through an index by formula, so a lookup only
/// compares the queued species of the same formula.
class speciesQueue {
 public:
  static constexpr int npos = -1;

  bool empty() const { return items_.empty(); }
  int size() const { return static_cast<int>(items_.size()); }
  /// The queued species from the front; position 0 is the front.
  const queuedSpecies& at(int position) const { return items_.at(position); }

  /// Appends at the back.
  void push(const queuedSpecies& item);
  /// Copies the front species out and removes it; -1 (output untouched) when empty.
  int popFront(molecule& out);
  /// Position, counted from the front, of the first species with that structure; npos when none.
  int find(const molecInfo& structure) const;
  /// Removes everything.
  void clear();

 private:
  std::deque<queuedSpecies> items_;
  /// Sequence number of the front item; item k has sequence front_ + k.
  std::int64_t front_ = 0;
  /// Formula -> sequence numbers of the queued items of that formula, ascending.
  std::map<std::string, std::deque<std::int64_t>> byFormula_;
};

/// Names, library and queue of one run.
class speciesStore {
 public:
  nameControl names;
  speciesLibrary library;
  speciesQueue queue;

  /// Empties the registry, the library and the queue.
  void reset();
  /// Status of the molecule's structure; the known name is copied out for statuses 1 to 3.
  int lookupStatus(const molecule& m, std::string& name) const;
  /// The same lookup for a bare structure.
  int findName(const molecInfo& structure, std::string& name) const;
};

#endif
