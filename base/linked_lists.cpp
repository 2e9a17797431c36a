/*
 * Links the caller's nodes between two sentinels kept in the header, so inserting and removing
 * need no special case at the ends. listInit must run first, and the header must stay at its
 * address afterwards, because nodes point into it.
 */
#include "base/linked_lists.h"

void listInit(List_Header& list) {
  list.head.next = &list.tail;
  list.head.previous = nullptr;
  list.tail.next = nullptr;
  list.tail.previous = &list.head;
}

// For an empty list this is the tail sentinel, not null.
List_Node* listFirst(List_Header& list) { return list.head.next; }
List_Node* listLast(List_Header& list) { return list.tail.previous; }
bool listIsEmpty(const List_Header& list) { return list.head.next == &list.tail; }

void listAddTail(List_Header& list, List_Node* node) { listInsertAfter(list.tail.previous, node); }

void listAddHead(List_Header& list, List_Node* node) { listInsertAfter(&list.head, node); }

// The order matters: after->next must still lead to the following node when that node's back link
// is set.
void listInsertAfter(List_Node* after, List_Node* node) {
  node->next = after->next;
  node->previous = after;
  after->next->previous = node;
  after->next = node;
}

void listInsertAfter(List_Header& list, List_Node* node) { listInsertAfter(&list.head, node); }

// The node must be linked, since both neighbours are written through. Its links are then cleared,
// so a walk has to fetch next before removing.
void listRemove(List_Node* node) {
  node->previous->next = node->next;
  node->next->previous = node->previous;
  node->next = nullptr;
  node->previous = nullptr;
}

List_Node* listRemHead(List_Header& list) {
  if (listIsEmpty(list)) return nullptr;
  List_Node* node = list.head.next;
  listRemove(node);
  return node;
}

List_Node* listRemTail(List_Header& list) {
  if (listIsEmpty(list)) return nullptr;
  List_Node* node = list.tail.previous;
  listRemove(node);
  return node;
}
