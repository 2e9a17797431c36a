#pragma once
// Doubly linked lists with a sentinel header. A record that is put into a
// list begins with a List_Node. A walk goes from listFirst while the node's
// next word is not null:
//   for (List_Node* n = listFirst(h); n->next != nullptr; n = n->next) ...
struct List_Node {
  List_Node* next = nullptr;
  List_Node* previous = nullptr;
};

// The header's head node stands before the first node and its tail node
// after the last; the tail's null next word ends every walk.
struct List_Header {
  List_Node head;
  List_Node tail;
};

void listInit(List_Header& list);
List_Node* listFirst(List_Header& list);
List_Node* listLast(List_Header& list);
bool listIsEmpty(const List_Header& list);
void listAddTail(List_Header& list, List_Node* node);
void listAddHead(List_Header& list, List_Node* node);
// Puts the node after another (the header's head node: at the head).
void listInsertAfter(List_Node* after, List_Node* node);
void listInsertAfter(List_Header& list, List_Node* node);
void listRemove(List_Node* node);
// Null for an empty list; else the first (last) node, unlinked.
List_Node* listRemHead(List_Header& list);
List_Node* listRemTail(List_Header& list);
